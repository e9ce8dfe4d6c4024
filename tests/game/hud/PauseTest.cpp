// Pause and the in-run settings on the hand-made HUD: the Running / Paused table, the run music,
// the settings navigation and toggles, the back and pause keys, focus loss, and the keys that
// stand in for swipes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"
#include "HudFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/HudHooks.h"
#include "game/hud/KeyFocus.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"

namespace hud_test {
namespace {

class Pause : public HudTest {
 protected:
  // The test's name is part of the path, so the tests of this suite do not share a folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("farwend-pause-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<bool> silenced;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* settingsPanel = nullptr;
  engine::GameObject* musicOn = nullptr;
  engine::GameObject* efxOn = nullptr;
  engine::GameObject* vibrationOn = nullptr;

  // Clears the folder first, since a run that was cut short may have left one with the same name.
  Pause() {
    testing_support::removeTestFolder(folder);
    platform::DataFolder::setOverride(folder);
  }
  ~Pause() override {
    platform::DataFolder::setOverride({});
    testing_support::removeTestFolder(folder);
  }

  /// The level's player-info object with its click, a running HUD, the pause screen's two
  /// panels and the three indicators; music and sound effects on.
  void start(bool musicOnInRecord = true) {
    engine::GameObject& info = object("playerinfo");
    // A silent clip of 441 zero samples. Its name is what matters, since clicks() counts the
    // sounds played under \"click\".
    info.addComponent<engine::AudioSource>(std::make_shared<engine::AudioClip>("click", std::vector<float>(441, 0.0f)));
    info.addComponent<playerinfo>();
    // Written after the player info is added and before the HUD is made, so the HUD starts with
    // these settings and not with saved ones.
    playerinfo::data.firstplay = false;
    playerinfo::data.music = musicOnInRecord;
    playerinfo::data.efx = true;
    playerinfo::data.vibration = true;
    // Stands in for the hazards and notes the argument of every call, so a test can check the
    // order as well as the number: true for a pause, false for a resume.
    HudHooks::silenceHazards = [this](bool on) { silenced.push_back(on); };

    levelController();
    ground();
    character();
    GameUIController& ctl = hud();
    pausePanel = &object("pause panel", pauseScreen);
    settingsPanel = &object("settings", pauseScreen);
    settingsPanel->setActive(false);
    // The indicators sit under a panel that is switched off. The tests read activeSelf(), an
    // object's own switch, so the hidden parent does not affect the result.
    musicOn = &object("music on", settingsPanel);
    efxOn = &object("efx on", settingsPanel);
    vibrationOn = &object("vibration on", settingsPanel);
    ctl.music.reset(musicOn);
    ctl.efx.reset(efxOn);
    ctl.vibration.reset(vibrationOn);
    // Lets the new objects start before the records are emptied below; a test then sees just what
    // it causes itself.
    frames(2);
    charscript::runFriction = 0.0f;
    silenced.clear();
    clearSounds();
  }

  // Down in the next frame and up in the one after, both already played on return, so no key is
  // left held for the next step.
  void press(engine::Key key) {
    input().scriptKey(engine.time().frameCount + 1, key, true);
    input().scriptKey(engine.time().frameCount + 2, key, false);
    frames(2);
  }
  // Counts by clip name since the last clearSounds(), so a test that wants the clicks of one step
  // has to clear first.
  int clicks() const {
    const auto played = soundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "click"));
  }
  int musicStarts() const {
    const auto played = soundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), "music"));
  }
  bool swipesOn() const { return ui->healthIndic->gameObject().getComponent<touchInputScript>()->enabled(); }
  // Opening the settings takes two calls, one naming the panel to leave and one naming the panel
  // to show. settingsBack() relies on the first, which gives it a panel to return to.
  void openSettings() {
    ui->settingsFrom(pausePanel);
    ui->settingsTo(settingsPanel);
  }
};

TEST_F(Pause, PausingAndResumingFollowTheRunningAndPausedTable) {
  start();
  EXPECT_TRUE(music->loop());

  ui->pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(pauseScreen->activeSelf());
  EXPECT_FALSE(swipesOn());
  // The whole list is compared, so silencing the hazards twice for one pause would fail too.
  EXPECT_EQ(silenced, std::vector<bool>{true});
  EXPECT_FALSE(music->loop()) << "the music plays out its pass, then stands silent";
  EXPECT_TRUE(music->enabled());

  // Drops the sounds of the pause itself, so the counts below belong to the resume.
  clearSounds();
  ui->pauseBack();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(pauseScreen->activeSelf());
  EXPECT_TRUE(swipesOn());
  EXPECT_EQ(silenced, (std::vector<bool>{true, false}));
  EXPECT_TRUE(music->loop());
  EXPECT_EQ(musicStarts(), 1) << "resuming starts the run music again from its beginning";
  EXPECT_EQ(clicks(), 1);
}

// The record says music off before the HUD starts, and a pause followed by a resume must not
// switch the source back on.
TEST_F(Pause, ResumingWithMusicOffInTheSettingsLeavesTheMusicSilent) {
  start(false);
  ui->pause();
  ui->pauseBack();
  EXPECT_FALSE(music->enabled());
  EXPECT_EQ(musicStarts(), 0);
}

TEST_F(Pause, APausedGameStaysPausedAndNothingRunsOnGameTime) {
  start();
  // Half a second of running first, so the clocks and the distance have moved before they are
  // noted.
  frames(30);
  ui->pause();
  const float clock = ui->hudClock();
  const float distance = controller->distance;
  const float bonus = ui->bonusTimer1();
  const engine::Vec2 at = characterObject->transform().position();
  seconds(40.0);  // far longer than a pass of the music
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(pauseScreen->activeSelf());
  // Compared exactly, because a clock that stands still may not gain even a rounding error; the
  // position below is allowed a tiny tolerance.
  EXPECT_EQ(ui->hudClock(), clock);
  EXPECT_EQ(controller->distance, distance);
  EXPECT_EQ(ui->bonusTimer1(), bonus);
  EXPECT_NEAR(characterObject->transform().position().x, at.x, 1e-5f);
  EXPECT_NEAR(characterObject->transform().position().y, at.y, 1e-5f);
}

TEST_F(Pause, NoPauseWhileTheReviveWindowIsUp) {
  start();
  // A new object is active, so handing it over as the revive window is enough to make the window
  // count as open.
  engine::GameObject& revive = object("revive");
  ui->reviveWindow.reset(&revive);
  ui->pause();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(pauseScreen->activeSelf());
  // The refusal has to come before any side effect: no hazard silenced and no click played.
  EXPECT_TRUE(silenced.empty());
  EXPECT_EQ(clicks(), 0);
}

TEST_F(Pause, SoundAndVibrationToggleTheirSettingAndIndicator) {
  // Ties a toggle to the setting it flips and the indicator that shows it. The indicator is a
  // pointer to the fixture's pointer, followed when it is checked.
  struct Case {
    const char* what;
    std::function<void()> toggle;
    bool* setting;
    engine::GameObject** indicator;
  };
  start();
  const Case cases[] = {
      {"sound(0)", [&] { ui->sound(0); }, &playerinfo::data.music, &musicOn},
      {"sound(1)", [&] { ui->sound(1); }, &playerinfo::data.efx, &efxOn},
      {"sound(2)", [&] { ui->sound(2); }, &playerinfo::data.efx, &efxOn},
      {"vibrationcheck()", [&] { ui->vibrationcheck(); }, &playerinfo::data.vibration, &vibrationOn},
  };
  // Each case toggles twice and ends where it began. That matters because sound(1) and sound(2)
  // flip the same setting, so the second starts from the state the first left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool before = *c.setting;
    c.toggle();
    EXPECT_EQ(*c.setting, !before);
    EXPECT_EQ((*c.indicator)->activeSelf(), !before);
    c.toggle();
    EXPECT_EQ(*c.setting, before);
    EXPECT_EQ((*c.indicator)->activeSelf(), before);
  }
}

TEST_F(Pause, TheClickFollowsTheSoundEffectsSettingAsItWasBeforeTheChange) {
  start();
  ui->sound(1);  // sound effects on -> off: clicks
  EXPECT_EQ(clicks(), 1);
  clearSounds();
  ui->sound(1);  // off -> on: silent
  EXPECT_EQ(clicks(), 0);
  EXPECT_TRUE(playerinfo::data.efx);
}

TEST_F(Pause, MusicOffSilencesTheSourceAndMusicOnRestoresItsOwnVolume) {
  start();
  // Noted before the change, so the second toggle has to bring back this very volume and not some
  // default.
  const float own = music->volume();
  ui->sound(0);
  EXPECT_EQ(music->volume(), 0.0f);
  EXPECT_TRUE(music->enabled()) << "the source itself stays on";
  ui->sound(0);
  EXPECT_EQ(music->volume(), own);
  EXPECT_TRUE(music->enabled());
}

TEST_F(Pause, SettingsNavigationReturnsToThePausePanelAndTheBackKeyThereResumesAtOnce) {
  start();
  ui->pause();
  openSettings();
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_TRUE(settingsPanel->activeSelf());
  ui->settingsBack(settingsPanel);
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FALSE(settingsPanel->activeSelf());
  // The stack of panels to return to has to be empty again, or a later way back would show a panel
  // nobody left.
  EXPECT_TRUE(GameUIController::parent.empty());

  openSettings();
  // From the settings, the back key skips the pause panel and resumes at once. The panels and the
  // stack still have to be put back in order, as the checks below ask.
  press(engine::Key::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(pauseScreen->activeSelf());
  // The next pause opens on the pause panel again.
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_FALSE(settingsPanel->activeSelf());
  EXPECT_TRUE(GameUIController::parent.empty());
}

TEST_F(Pause, SettingsBackWithNothingToReturnToLogsTheWiringFaultAndDoesNothing) {
  start();
  ui->pause();
  // Shown directly, without settingsFrom(), so the settings are open while the stack holds nothing
  // to return to.
  settingsPanel->setActive(true);
  clearSounds();
  // Begins after the setup, so a line found in it comes from settingsBack().
  testing_support::LogCapture lines;
  ui->settingsBack(settingsPanel);
  EXPECT_TRUE(settingsPanel->activeSelf());
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(lines.lines().empty());
}

TEST_F(Pause, ThePanelsOfAFormerSceneAreNeverShown) {
  // The stack is static and outlives a scene. The entry is pushed before start() builds the HUD,
  // as if an earlier scene had left it behind.
  GameUIController::parent.emplace(&object("left over"));
  start();
  EXPECT_TRUE(GameUIController::parent.empty()) << "a HUD's start empties the stack";
}

TEST_F(Pause, PAndAControllersStartPauseAndResumeLikeTheBackKey) {
  start();
  for (engine::Key key : {engine::Key::P, engine::Key::PadStart}) {
    SCOPED_TRACE(engine::keyName(key));
    // The same key opens on the first press and closes on the second, and the run is going again
    // before the next key is tried.
    press(key);
    EXPECT_TRUE(pauseScreen->activeSelf());
    press(key);
    EXPECT_FALSE(pauseScreen->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(Pause, LosingFocusPausesARunOnlyWhileTimeRuns) {
  start();
  engine.notifyFocus(false);
  EXPECT_TRUE(pauseScreen->activeSelf());
  engine.notifyFocus(true);
  // Both notices of coming back are sent, the window's focus and the end of being minimised, and
  // neither may resume the run on its own.
  engine.notifyPause(false);
  frames(5);
  EXPECT_TRUE(pauseScreen->activeSelf()) << "coming back leaves the run paused";
  ui->pauseBack();

  engine.notifyPause(true);  // minimised
  EXPECT_TRUE(pauseScreen->activeSelf());
  ui->pauseBack();

  // Time already stands still for another reason (tutorial, level complete): no pause screen.
  engine::Time::setTimeScale(0.0f);
  // Here the loss of focus must change nothing: a pause screen on top would, once resumed, start
  // the time that something else had stopped.
  engine.notifyFocus(false);
  EXPECT_FALSE(pauseScreen->activeSelf());
}

TEST_F(Pause, SwipeKeysCommandTheCharacterOncePerPressAndNotWhileSwipesAreOff) {
  start();
  // As in the game's canvas, the second reader waits switched off.
  canvas->findChild("swipes")->getComponent<touchInputScript>()->setEnabled(false);
  frames(10);
  // Asks for a clear upward speed, more than 1, so small movements on the ground do not count as a
  // jump.
  auto rising = [&] { return characterObject->getComponent<engine::Rigidbody>()->velocity().y > 1.0f; };
  // Only the key's press is scripted here; its release follows after 120 frames, so the key really
  // is held in between.
  input().scriptKey(engine.time().frameCount + 1, engine::Key::Space, true);
  frames(2);
  EXPECT_TRUE(rising()) << "Space is a swipe up";
  frames(120);  // held: no second command
  input().scriptKey(engine.time().frameCount + 1, engine::Key::Space, false);
  frames(60);
  EXPECT_FALSE(rising());

  ui->pause();
  // Pressed and released while the game is paused, so after the resume there is no held key left
  // that could still count as a swipe.
  press(engine::Key::Up);
  ui->pauseBack();
  frames(3);
  EXPECT_FALSE(rising()) << "a key pressed while the swipes are off does nothing";
}

}  // namespace
}  // namespace hud_test
