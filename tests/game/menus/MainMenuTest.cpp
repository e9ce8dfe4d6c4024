/*
 * Drives the real menu scene through its start, back key, taps and drags, and checks the
 * controller's flags, the widgets, the sound log and the saved record. A test first writes
 * whatever the menu should load, then calls openMenu(), since settings are taken up as the menu
 * starts. The side panel and its hint take turns on screen, and a timer of about four seconds
 * sends the panel out again. Many checks therefore depend on how many frames have run, at 60 to a
 * second.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/BrightnessControl.h"
#include "game/menus/MenuHooks.h"
#include "game/hazards/rainDelaySet.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"

namespace {

using menu_test::MenuTest;

/// Counts the controllers made and the brightness they were asked to apply.
struct BrightnessLog {
  int made = 0;
  int applied = 0;
};

// Stands in for the real controller and touches no screen brightness. The counts live in a log
// outside it, because the menu owns the controllers and the test has no pointer to them.
class CountingBrightness final : public BrightnessControl {
 public:
  explicit CountingBrightness(BrightnessLog& log) : log_(log) { ++log_.made; }
  void updateBrightness() override { ++log_.applied; }

 private:
  BrightnessLog& log_;
};

TEST_F(MenuTest, EachStartIsCountedAndTheSecondSliderIsOfferedOnlyOnTheFirstTwo) {
  struct Case {
    int before;
    bool secondOffered;
  };
  // The stored value is the number of earlier starts. With 0 or 1 before, this is the first or
  // second start and both sliders get a controller; with 2 before it is the third, and one is
  // made.
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.before + 1);
    BrightnessLog log;
    BrightnessControl::create = [&log](engine::Slider*, engine::Text*) { return std::make_unique<CountingBrightness>(log); };
    store().setInt("firstTime", c.before);
    openMenu();
    EXPECT_EQ(store().getInt("firstTime"), c.before + 1);
    EXPECT_EQ(menu().brightnessSlider2->gameObject().activeSelf(), c.secondOffered);
    EXPECT_EQ(log.made, c.secondOffered ? 2 : 1);
    // Each controller made is asked to apply its brightness exactly once during the start.
    EXPECT_EQ(log.applied, log.made);
  }
}

TEST_F(MenuTest, TheHighScoreShowsInTheGeneralFormAndAScoreOfZeroHidesIt) {
  struct Case {
    float highscore;
    const char* shown;  ///< null: the display is hidden
  };
  // Seven significant digits are kept, so 12345678 turns into 1.234568E+07, while 62.5 and 250
  // stay plain, without trailing zeros.
  for (const Case c : {Case{0.0f, nullptr}, Case{62.5f, "62.5"}, Case{250.0f, "250"}, Case{12345678.0f, "1.234568E+07"}}) {
    SCOPED_TRACE(c.highscore);
    GameData record;
    record.highscore = c.highscore;
    saveRecord(record);
    openMenu();
    engine::GameObject& display = *menu().HighScore;
    EXPECT_EQ(display.activeSelf(), c.shown != nullptr);
    if (c.shown) {
      EXPECT_EQ(display.child(0).getComponent<engine::Text>()->text(), c.shown);
    }
  }
}

TEST_F(MenuTest, StartingAfterAPausedDyingRunRestoresTimeCollisionsAndIndicators) {
  GameData record;
  record.music = false;
  record.vibration = false;
  saveRecord(record);
  // Time scale and ignored layer pairs are set through static calls and not through a scene, so a
  // run can leave them behind. They are put in that state before the menu opens, which has to undo
  // them.
  engine::Time::setTimeScale(0.0f);
  engine::Physics::ignoreLayerCollision(0, 19);
  engine::Physics::ignoreLayerCollision(0, 22);
  openMenu();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(engine::Physics::layersCollide(0, 19));
  EXPECT_TRUE(engine::Physics::layersCollide(0, 22));
  EXPECT_TRUE(engine.keepScreenAwake());
  EXPECT_FALSE(menu().music->activeSelf());
  // The record leaves efx at its default, so this indicator is on and shows that the three are set
  // separately.
  EXPECT_TRUE(menu().efx->activeSelf());
  EXPECT_FALSE(menu().vibration->activeSelf());
  EXPECT_TRUE(panelIn() == false && hintShown());
}

TEST_F(MenuTest, TheRecordAudioPermissionIsAskedForUntilGranted) {
  openMenu();
  // The service denies the request and records it. After the grant a second menu start must add
  // nothing, so the list still holds one entry.
  EXPECT_EQ(permissions->requests(), std::vector<std::string>{"android.permission.RECORD_AUDIO"});
  permissions->grant("android.permission.RECORD_AUDIO");
  openMenu();
  EXPECT_EQ(permissions->requests().size(), 1u);
}

TEST_F(MenuTest, TheBackKeySlidesThePanelInAndItHidesItselfAfterALittleOverFourSeconds) {
  openMenu();
  pressBack();
  EXPECT_TRUE(panelIn());
  EXPECT_FALSE(hintShown());
  // Stops just short of four seconds and then steps to just past 4.1, so the moment of hiding is
  // held between the two checks.
  seconds(3.9);
  EXPECT_TRUE(panelIn());
  seconds(0.2);
  EXPECT_FALSE(panelIn());
  EXPECT_FALSE(MenuIUController::timecountB);
  // The hint comes back once the panel has slid out.
  seconds(0.5);
  EXPECT_TRUE(hintShown());
}

TEST_F(MenuTest, TheBackKeyWhileTheSidePanelIsInSlidesItOut) {
  openMenu();
  pressBack();
  // One second is well inside the panel's four, so it is the second key press that sends it out
  // and not the timer.
  seconds(1.0);
  pressBack();
  EXPECT_FALSE(panelIn());
  seconds(0.5);
  EXPECT_TRUE(hintShown());
}

TEST_F(MenuTest, TheBackKeyWhileASubPanelIsOpenOnlyStopsTheTimer) {
  openMenu();
  openSidePanel();
  tap("levelButton");
  EXPECT_TRUE(menu().levelobj->activeSelf());
  EXPECT_FALSE(panelIn());
  EXPECT_TRUE(MenuIUController::timecountB);  // the level panel leaves the timer running
  pressBack();
  EXPECT_FALSE(MenuIUController::timecountB);
  EXPECT_FALSE(panelIn());
  EXPECT_TRUE(menu().levelobj->activeSelf());
  // The time that brings the hint back in the tests above passes here without it, because the
  // level panel is still open.
  seconds(1.0);
  EXPECT_FALSE(hintShown());
}

TEST_F(MenuTest, BackClosesTheSubPanelAndBringsTheSidePanelBackForFourSeconds) {
  openMenu();
  for (const char* button : {"storeButton", "levelButton", "settingsButton"}) {
    SCOPED_TRACE(button);
    openSidePanel();
    tap(button);
    // Taken before the tap on back, so the same object can be checked afterwards whatever
    // currentobj then refers to.
    engine::GameObject* open = MenuIUController::currentobj.get();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(MenuIUController::slideactive);
    tap("back");
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(panelIn());
    EXPECT_TRUE(MenuIUController::slideactive);
    // The time starts afresh with the tap on back: the panel is still in after about 3.8 seconds
    // and gone after about 4.2.
    seconds(3.8);
    EXPECT_TRUE(panelIn());
    seconds(0.4);
    EXPECT_FALSE(panelIn());
    seconds(0.5);
    EXPECT_TRUE(hintShown());
  }
}

TEST_F(MenuTest, TurningMusicOffAndOnStartsASecondAmbientRoutineButNothingPlaysTwice) {
  openMenu();
  // Eleven seconds are enough for the delayed music and steady rain to begin, so the toggles below
  // act on sounds already playing.
  seconds(11.0);
  EXPECT_EQ(timesPlayed("menumusic"), 1);
  EXPECT_EQ(timesPlayed("rainsteady"), 1);
  auto sources = found("menuController").getComponents<engine::AudioSource>();
  engine::GameObject& rain = *menu().rain;
  // sound(0) flips the music setting. Turning it off sets the volumes to 0, and turning it on
  // restores 1 for the music and 0.4 for the rain.
  menu().sound(0);
  EXPECT_FALSE(playerinfo::data.music);
  EXPECT_EQ(sources[1]->volume(), 0.0f);
  for (auto* source : rain.getComponents<engine::AudioSource>()) EXPECT_EQ(source->volume(), 0.0f);
  menu().sound(0);
  // The ambient routine really is started a second time. The play counts after another eleven
  // seconds show that this second run does not start clips again.
  EXPECT_EQ(menu().ambientRuns(), 2);
  EXPECT_EQ(sources[1]->volume(), 1.0f);
  for (auto* source : rain.getComponents<engine::AudioSource>()) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  seconds(11.0);
  EXPECT_EQ(timesPlayed("menumusic"), 1);
  EXPECT_EQ(timesPlayed("rainsteady"), 1);
  EXPECT_EQ(timesPlayed("rainheavy"), 1);
}

TEST_F(MenuTest, WithMusicOffTheMenuStaysSilentUntilMusicIsTurnedOn) {
  GameData record;
  record.music = false;
  saveRecord(record);
  openMenu();
  seconds(11.0);
  EXPECT_EQ(timesPlayed("menumusic"), 0);
  EXPECT_EQ(timesPlayed("rainsteady"), 0);
  // With music off the rain's delay script is disabled as well, so the rain does not begin on its
  // own later.
  EXPECT_FALSE(menu().rain->getComponent<rainDelaySet>()->enabled());
  menu().sound(0);
  seconds(11.0);
  EXPECT_EQ(timesPlayed("menumusic"), 1);
  EXPECT_EQ(timesPlayed("rainsteady"), 1);
}

TEST_F(MenuTest, WithSoundEffectsOffNoControlClicksNotEvenTheOneThatTurnsThemOn) {
  GameData record;
  record.efx = false;
  saveRecord(record);
  openMenu();
  // Empties the log so that only the taps below are counted.
  clearSounds();
  openSidePanel();
  tap("settingsButton");
  tap("musicToggle");
  tap("vibrationToggle");
  // This tap switches the effects on but is itself silent; the next one, on back, is the first to
  // click.
  tap("efxToggle");
  EXPECT_EQ(timesPlayed("click"), 0);
  EXPECT_TRUE(playerinfo::data.efx);
  EXPECT_FALSE(playerinfo::data.music);
  EXPECT_FALSE(playerinfo::data.vibration);
  tap("back");
  EXPECT_EQ(timesPlayed("click"), 1);
}

TEST_F(MenuTest, ADragToTheLeftOfAnyLengthBringsThePanelInAndOneToTheRightDoesNothing) {
  struct Case {
    float dx;
    bool bringsIn;
  };
  // There is no least length: 14 pixels to the left are enough. The same 14 to the right do
  // nothing, so so short a drag is not taken for a tap on the hint, which would bring the panel
  // in.
  for (const Case c : {Case{-600.0f, true}, Case{-14.0f, true}, Case{300.0f, false}, Case{14.0f, false}}) {
    SCOPED_TRACE(c.dx);
    openMenu();
    dragHint(c.dx);
    EXPECT_EQ(panelIn(), c.bringsIn);
    EXPECT_EQ(hintShown(), !c.bringsIn);
    EXPECT_EQ(MenuIUController::timecountB, c.bringsIn);
  }
}

TEST_F(MenuTest, ATapOnTheHintBringsThePanelInToo) {
  openMenu();
  tap("scroller");
  EXPECT_TRUE(panelIn());
  EXPECT_FALSE(hintShown());
}

TEST_F(MenuTest, QuitSavesTheSettingsAndEndsTheApplication) {
  openMenu();
  openSidePanel();
  tap("settingsButton");
  tap("vibrationToggle");
  tap("back");
  // Gives the side panel time to slide back in, because tap() aims at where the button is at the
  // moment of the call.
  seconds(0.4);
  tap("quitButton");
  EXPECT_TRUE(engine.quitRequested());
  // Read back through DataSaver and not from playerinfo::data, so the check covers what quitting
  // saved.
  auto saved = DataSaver::getData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(saved->vibration);
}

TEST_F(MenuTest, ShareAndLinkButtonsGoThroughTheDeviceServices) {
  std::vector<int> asked;
  // The hook writes into a local vector, so it is cleared before the test ends. Each button passes
  // its own number, 0 to 3 in the order tapped.
  MenuHooks::socialButton = [&asked](int p) { asked.push_back(p); };
  openMenu();
  openSidePanel();
  tap("settingsButton");
  for (const char* button : {"facebook", "twitter", "share", "rate"}) tap(button);
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
  MenuHooks::socialButton = nullptr;
  tap("share");  // without the services nothing happens
}

}  // namespace
