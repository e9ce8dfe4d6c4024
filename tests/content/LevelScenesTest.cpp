// Each of the eight level scenes as the game opens it: the objects the behaviours find by name
// are there, the level controller starts at the level's own distance, and only the finale
// carries the climax and the end-of-game switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "game/hazards/climaxControl.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"
#include "game/world/grd_ToEnd.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/GameScenesFixture.h"

namespace {

// Takes the level number as its parameter and opens that level's scene before the test body. The
// scenes fixture is already a gtest fixture, so only the parameter interface is added to it.
class EveryLevelScene : public testing_support::GameScenesTest, public ::testing::WithParamInterface<int> {
 protected:
  EveryLevelScene() : GameScenesTest("levels") {}
  void SetUp() override {
    GameScenesTest::SetUp();
    engine.loadScene(content::levelSceneIndex(GetParam()));
    frames(2);
  }
};

TEST_P(EveryLevelScene, HoldsWhatTheRunFindsByName) {
  const int level = GetParam();
  EXPECT_EQ(engine.scene().name(), "level-" + std::to_string(level));
  // EXPECT, not ASSERT, so that one run reports all the missing names of a level at once.
  for (const char* name : {"playerinfo", "Main Camera", "mainscript", "CHARACTER", "Canvas", "cliffscript",
                           "powerUpsInits", "milesstonesInit"})
    EXPECT_NE(engine.scene().find(name), nullptr) << name << " in level " << level;

  engine::GameObject* camera = engine.scene().find("Main Camera");
  ASSERT_NE(camera, nullptr);
  ASSERT_GT(camera->childCount(), 0u);
  // Checked by position as well as by name, so another child put in front of mainscript fails
  // here.
  EXPECT_EQ(camera->child(0).name(), "mainscript");
  ASSERT_NE(mainfile::MainFile.get(), nullptr);
  EXPECT_EQ(mainfile::MainFile->level, level);
  // Level 3, for example, starts at 3 * milesPerLevel. The margin leaves room for distance gained
  // in the two frames SetUp has already run.
  EXPECT_NEAR(mainfile::MainFile->distance, level * mainfile::milesPerLevel, 0.05f);
  EXPECT_EQ(playerinfo::data.level, level) << "restart and play reload this level";

  engine::GameObject* runner = engine.scene().find("CHARACTER");
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->tag(), "Player");
  ASSERT_GT(runner->childCount(), 1u);
  EXPECT_EQ(runner->child(1).name(), "magnetArea");
  ASSERT_NE(charscript::script.get(), nullptr);
  EXPECT_NE(charscript::script->GameUI.get(), nullptr);
  EXPECT_NE(engine.scene().find("Canvas")->getComponent<GameUIController>(), nullptr);

  const bool finale = level == 7;
  // Compared with finale in both directions: levels 0 to 6 must lack the climax and sdf just as
  // level 7 must have them.
  EXPECT_EQ(bool(mainfile::MainFile->climaxControl), finale);
  EXPECT_EQ(bool(mainfile::MainFile->sdf), finale);
  if (finale) {
    EXPECT_NE(mainfile::MainFile->climaxControl->getComponent<climaxControl>(), nullptr);
    bool endSwitch = false;
    // Looks at root objects only, so the switch has to sit at the top of the scene, not under a
    // parent.
    for (engine::GameObject* root : engine.scene().rootObjects()) endSwitch |= root->getComponent<grd_ToEnd>() != nullptr;
    EXPECT_TRUE(endSwitch) << "the end-of-game switch";
  }
}

// Range leaves out its end, so this gives levels 0 to 7, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelScene, ::testing::Range(0, 8));

}  // namespace
