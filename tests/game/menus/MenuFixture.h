#pragma once
// The real menu scene in a data folder of the test's own, with a permission service that
// denies and records, the sounds it plays, and presses and drags on its widgets by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/scenesloader.h"
#include "game/state/GameData.h"
#include "platform/KeyValueStore.h"
#include "platform/RecordingPermissionService.h"
#include "support/EngineFixture.h"

namespace menu_test {

class MenuTest : public testing_support::EngineTest {
 protected:
  MenuTest();
  ~MenuTest() override;

  /// Writes `record` as the save file the menu will load.
  void saveRecord(const GameData& record);
  /// Loads the menu scene and runs its first frames (the controller has started after them).
  void openMenu();

  MenuIUController& menu();
  scenesloader& loader();
  engine::GameObject& found(const std::string& name);
  /// The side panel's "slide".
  bool panelIn();
  bool hintShown();

  /// A press and release at the centre of the named widget, then frames for it to arrive.
  void tap(const std::string& name);
  /// A straight drag across the scroller hint by `dx` screen pixels.
  void dragHint(float dx);
  void pressBack();
  /// The back key, and time for the side panel to slide all the way in.
  void openSidePanel() {
    pressBack();
    seconds(0.4);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  int timesPlayed(const std::string& clip) const;
  void clearSounds();

  platform::KeyValueStore& store() { return engine.system<platform::KeyValueStore>(); }
  engine::Input& input() { return engine.system<engine::Input>(); }

  std::filesystem::path folder;
  platform::RecordingPermissionService* permissions = nullptr;
};

}  // namespace menu_test
