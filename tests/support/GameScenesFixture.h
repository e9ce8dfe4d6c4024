#pragma once
// A headless engine with the game's scenes registered, its save and settings in a folder of the
// test's own.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace testing_support {

/// The scenes' player-info objects read and write the save file: each test gets a fresh folder
/// named after `folderName`, removed once the save writer is done with it.
class GameScenesTest : public EngineTest {
 protected:
  explicit GameScenesTest(const std::string& folderName)
      : folder_(std::filesystem::temp_directory_path() / ("farwend-" + folderName + "-" + std::to_string(::getpid()))) {}

  void SetUp() override {
    std::filesystem::create_directories(folder_);
    platform::DataFolder::setOverride(folder_);
    engine.system<engine::AudioSystem>();
    engine.system<engine::Physics>();
    content::registerScenes(engine);
  }
  void TearDown() override { removeTestFolder(folder_); }

  std::filesystem::path folder_;
};

}  // namespace testing_support
