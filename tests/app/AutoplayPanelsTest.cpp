// The autoplay player on the revive window of a real level scene: it revives while the lives it
// sees cover the price it sees; short of lives it watches the rewarded video, closing the
// video's card as a person would, and leaves for the game-over panel when no video comes.
#include "app/host/AutoplayPanels.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/Content.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/GameUIController.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "platform/ads/SimulatedAdProvider.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class AutoplayPanelsTest : public testing_support::EngineTest {
 protected:
  AutoplayPanelsTest() {
    folder_ = fs::temp_directory_path() / ("farwend-panels-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    platform::DataFolder::setOverride(folder_);
    engine::Screen::setSize(1920, 1080);
    engine.system<engine::AudioSystem>();
    engine.system<engine::Physics>();
    engine.system<engine::Input>();
    engine.system<engine::UiSystem>();
    content::registerScenes(engine);
    GameData played;
    played.firstplay = false;  // no tutorial over the panels
    DataSaver::saveData(played);
    engine.loadScene(content::levelSceneIndex(0));
    frames(2);
    hud = engine.find("Canvas")->getComponent<GameUIController>();
  }
  ~AutoplayPanelsTest() override { testing_support::removeTestFolder(folder_); }

  /// The window as the death sequence opens it, with `lives` owned; then up to `seconds` of
  /// play, until the window goes.
  void reviveWindowFor(int lives, double seconds) {
    playerinfo::data.life = lives;
    hud->collectable->setText(std::to_string(lives));
    hud->lifetext->setText("X" + std::to_string(hud->reviveCost()));
    engine::Time::setTimeScale(0.0f);
    hud->reviveWindow->setActive(true);
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && hud->reviveWindow->activeSelf(); ++i) {
      player.look(engine, engine.time().frameCount + 1);
      frames(1);
    }
  }

  fs::path folder_;
  GameUIController* hud = nullptr;
  app::AutoplayPanels player;
};

TEST_F(AutoplayPanelsTest, RevivesWhenTheLivesCoverThePrice) {
  reviveWindowFor(5, 3.0);
  EXPECT_EQ(player.tally().revives, 1);
  EXPECT_EQ(playerinfo::data.life, 3);
  EXPECT_FALSE(hud->reviveWindow->activeSelf());
}

TEST_F(AutoplayPanelsTest, ShortOfLivesWithNoVideoToBeHadItLeavesForTheGameOverPanel) {
  // No provider installed: every video request goes unfilled ("NETWORK ERROR !").
  reviveWindowFor(1, 11.0);
  EXPECT_EQ(player.tally().videos, 1) << "one try, then NO THANKS";
  EXPECT_EQ(player.tally().revives, 0);
  EXPECT_EQ(playerinfo::data.life, 1);
  EXPECT_FALSE(hud->reviveWindow->activeSelf());
  EXPECT_TRUE(hud->gameObject().findChild("savemescreen")->activeSelf());
}

TEST_F(AutoplayPanelsTest, ShortOfLivesItWatchesTheVideoClosesItAndRevives) {
  ads::SimulatedAdSettings settings;
  settings.fillRate = 1.0;
  settings.frameCounted = true;
  ads::AdProvider::install(std::make_unique<ads::SimulatedAdProvider>(settings, engine.mainThread()));
  auto& screen = engine.system<ads::SimulatedAdScreen>();
  screen.use(static_cast<ads::SimulatedAdProvider*>(&ads::AdProvider::instance()));
  // The scene takes the video service when it starts, as it does in the game.
  engine.loadScene(content::levelSceneIndex(0));
  frames(2);
  hud = engine.find("Canvas")->getComponent<GameUIController>();
  reviveWindowFor(1, 20.0);
  screen.use(nullptr);
  ads::AdProvider::install(nullptr);  // no banner or interstitial of it is alive in the window
  EXPECT_EQ(player.tally().videos, 1);
  EXPECT_EQ(player.tally().adsClosed, 1) << "the video's card, once its reward was granted";
  EXPECT_EQ(player.tally().revives, 1);
  EXPECT_EQ(playerinfo::data.life, 1) << "1 + 2 from the video - 2 for the revive";
  EXPECT_FALSE(engine.system<engine::Input>().modal());
}

}  // namespace
