// The game's own run HUD in the level-0 scene: the pause button, the pause screen and the
// settings panel reach the HUD's operations, by mouse and by keys, and the device services sit
// behind the brightness slider and the character's vibration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/hud/GameUIController.h"
#include "game/hud/KeyFocus.h"
#include "game/run/charscript.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "platform/RecordingDeviceServices.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/ScriptedAdProvider.h"

namespace {

class PauseScreen : public testing_support::EngineTest {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("farwend-pausescreen-" + std::to_string(::getpid()));
  // Shared with the installed services, so the test can read afterwards what the game asked of the
  // device.
  std::shared_ptr<platform::RecordingDeviceServices> device = std::make_shared<platform::RecordingDeviceServices>();
  GameUIController* hud = nullptr;
  engine::GameObject* screen = nullptr;

  // The data folder and the recording device are in place before the scene loads, so nothing in
  // the level starts on the real ones. The record is saved before the load as well, so the level
  // does not open as a first play.
  void SetUp() override {
    std::filesystem::create_directories(folder);
    platform::DataFolder::setOverride(folder);
    platform::DeviceServices::install(device);
    GameData played;
    played.firstplay = false;
    DataSaver::saveData(played);
    engine.system<engine::AudioSystem>();
    engine.system<engine::Physics>();
    content::registerScenes(engine);
    engine.loadScene(content::levelSceneIndex(0));
    frames(3);
    engine::GameObject* canvas = engine.scene().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    hud = canvas->getComponent<GameUIController>();
    screen = hud->pauseScreen.get();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    // The installation outlives a single test, so it is undone here, like the folder override.
    platform::DeviceServices::install(nullptr);
    platform::DataFolder::setOverride({});
    testing_support::removeTestFolder(folder);
  }

  engine::GameObject& panel(const char* name) { return *screen->findChild(name); }
  // Walks down one child name at a time: \"card/music/toggle\" goes to card, then music, then
  // toggle. The button's onClick is then invoked directly, with no pointer involved, so a click
  // here does not show that the button can be reached on screen.
  void click(engine::GameObject& holder, const char* path) {
    engine::GameObject* o = &holder;
    std::string rest = path;
    while (!rest.empty()) {
      const auto slash = rest.find('/');
      o = o->findChild(rest.substr(0, slash));
      ASSERT_NE(o, nullptr) << path;
      // After the last name the rest becomes empty, which ends the loop with o on the button.
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    o->getComponent<engine::Button>()->onClick.invoke();
  }
  // Scripts the key down for the next frame and up for the one after, then runs both. The key is
  // released again on return, so presses in a row count separately.
  void press(engine::Key key) {
    auto& input = engine.system<engine::Input>();
    input.scriptKey(engine.time().frameCount + 1, key, true);
    input.scriptKey(engine.time().frameCount + 2, key, false);
    frames(2);
  }
};

TEST_F(PauseScreen, TheButtonsPauseOpenTheSettingsToggleAndResume) {
  click(*engine.scene().find("Canvas"), "pause button");
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  click(panel("pause panel"), "card/settings");
  EXPECT_FALSE(panel("pause panel").activeSelf());
  ASSERT_TRUE(panel("settings").activeSelf());

  // Read before the click, so the checks hold whichever way the setting stood.
  const bool music = playerinfo::data.music;
  click(panel("settings"), "card/music/toggle");
  EXPECT_EQ(playerinfo::data.music, !music);
  EXPECT_EQ(hud->music->activeSelf(), !music) << "the switch's ON face is the music indicator";

  hud->brightnessSlider->setValue(0.3f);
  // The text and the device are read after a frame has passed, which gives the HUD time to take
  // over the slider's value.
  frames(1);
  EXPECT_EQ(hud->brightnessValueText->text(), "30 %");
  EXPECT_EQ(device->windowBrightness(), 0.3f);

  click(panel("settings"), "card/back");
  EXPECT_TRUE(panel("pause panel").activeSelf());
  click(panel("pause panel"), "card/resume");
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseScreen, KeysWalkThePanelsAndEnterPressesTheFocusedButton) {
  press(engine::Key::P);
  ASSERT_TRUE(screen->activeSelf());
  press(engine::Key::Down);  // RESUME -> SETTINGS
  // Focus is an index in the panel: 0 is RESUME, where it begins, and one step down gives 1.
  EXPECT_EQ(panel("pause panel").getComponent<KeyFocus>()->focused(), 1);
  EXPECT_TRUE(panel("pause panel").findChild("card")->findChild("settings")->findChild("focus")->activeSelf());
  press(engine::Key::Return);
  ASSERT_TRUE(panel("settings").activeSelf());
  EXPECT_EQ(panel("settings").getComponent<KeyFocus>()->focused(), 0) << "the key that opened it pressed nothing there";

  // Down to the brightness slider; right moves it a step.
  for (int i = 0; i < 3; ++i) press(engine::Key::Down);
  // Read after the walk down, so the difference below is the work of the one Right press.
  const float before = hud->brightnessSlider->value();
  press(engine::Key::Right);
  EXPECT_NEAR(hud->brightnessSlider->value(), before + KeyFocus::sliderStep, 1e-5f);

  // Pressed while the settings are open: it closes the whole pause screen and starts time, and
  // does not merely go back one panel.
  press(engine::Key::Escape);
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseScreen, AnObstacleHitVibratesOnlyWithVibrationOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "vibration on" : "vibration off");
    // Empties the record left by the pass before, so the comparison sees this pass alone.
    device->vibrations.clear();
    playerinfo::data.vibration = on;
    charscript* runner = charscript::script.get();
    ASSERT_NE(runner, nullptr);
    engine::GameObject& rock = engine.createObject("rock");
    rock.setLayer(content::layer::kObstacles);
    // Placed on the runner itself, so the two overlap from the start and four frames are enough
    // for the hit.
    rock.transform().setPosition(runner->transform().position());
    rock.addComponent<engine::BoxCollider>(engine::Vec2{1.0f, 1.0f}).setTrigger(true);
    frames(4);
    // The whole list is compared, so with vibration on a second buzz from the same rock would fail
    // the test as surely as none at all.
    EXPECT_EQ(device->vibrations, on ? std::vector<std::int64_t>{100} : std::vector<std::int64_t>{});
    // The rock goes before the wait; if it stayed, the runner could be hit again while recovering.
    engine.destroy(rock);
    frames(90);  // down again, damage armed
  }
}

}  // namespace

namespace {

class PauseBanner : public PauseScreen {
 protected:
  // Built with the fixture, and so before SetUp loads the scene that may ask for ads.
  testing_support::ScriptedAds ads;
};

TEST_F(PauseBanner, AboutHalfThePausesShowABannerAndResumingTakesItAway) {
  playerinfo::data.ads = true;
  int banners = 0;
  constexpr int kPauses = 60;
  // The banner comes by chance, so one pause proves nothing and the share is taken over sixty.
  for (int i = 0; i < kPauses; ++i) {
    click(*engine.scene().find("Canvas"), "pause button");
    frames(1);
    banners += ads->bannersAlive;
    // True at each pause, with or without a banner, so the flag alone does not tell whether one is
    // on show.
    EXPECT_TRUE(playerinfo::showad);
    click(panel("pause panel"), "card/resume");
    frames(1);
    EXPECT_EQ(ads->bannersAlive, 0) << "pause " << i;
    EXPECT_FALSE(playerinfo::showad);
  }
  // The limits let 16 to 44 banners pass. With an even chance the expected number is 30 and the
  // standard deviation just under 4, so a chance failure is very rare.
  EXPECT_GT(banners, kPauses / 4);
  EXPECT_LT(banners, kPauses * 3 / 4);
}

}  // namespace
