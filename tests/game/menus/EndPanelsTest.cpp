// The end-of-run panels: what each credits when it is shown, the count-up on real time, the
// unlock and the high-score badge at its end, and the revive window's countdown.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/menus/gamestatuspanelScript.h"
#include "game/menus/levelcompletedScript.h"
#include "game/menus/reviveScreenScript.h"
#include "game/menus/savemeanimscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"
#include "support/EngineFixture.h"

namespace {

// Builds each panel by hand, with the text objects its script writes to, over a shared player
// record. The constructor resets that record and leaves 3 power-ups collected and 2 obstacles hit
// for the figures. It also sets the time scale to 0, so whatever moves in these tests has to run
// on real time.
class EndPanels : public testing_support::EngineTest {
 protected:
  EndPanels() {
    engine.system<engine::AudioSystem>();
    playerinfo::data = GameData{};
    playerinfo::realpoint = 0.0f;
    playerinfo::carryforward = 0.0f;
    playerinfo::pwrcollected = 3.0f;
    playerinfo::obstaclehit = 2.0f;
    engine::Time::setTimeScale(0.0f);
  }

  /// The level controller at `distance` miles (its level follows from it every frame).
  void run(float distance) {
    // Level and templevel both start at the value that belongs to the distance, so the first frame
    // finds nothing to change. A level spans 12.5 miles here: 12.6 miles gives level 1, 37.7 gives
    // level 3.
    controller = &object("mainscript").addComponent<mainfile>();
    controller->distance = distance;
    controller->level = controller->templevel = mainfile::levelAt(distance);
    frames(1);
  }

  // The object is inactive before a script is added, so a test can wire the fields and set the
  // scores first. What the script does on being shown then happens at the test's own
  // setActive(true).
  engine::GameObject& panel(const char* name) {
    engine::GameObject& p = object(name);
    p.setActive(false);
    return p;
  }
  engine::Text& text(engine::GameObject& parent, const char* name) {
    return object(name, &parent).addComponent<engine::Text>("scene text");
  }

  levelcompletedScript& levelComplete() {
    engine::GameObject& p = panel("levelcompleted");
    auto& script = p.addComponent<levelcompletedScript>();
    script.txt.reset(&text(p, "score"));
    for (std::size_t i = 0; i < 3; ++i) script.txt1[i].reset(&text(p, "figure"));
    // Hidden at first, so a later activeSelf() of true can only come from the script. That flag is
    // the object's own and does not depend on whether the panel is shown.
    note = &object("unlocked", &p);
    note->setActive(false);
    script.text.reset(note);
    return script;
  }
  savemeanimscript& gameOver() {
    engine::GameObject& p = panel("savemescreen");
    auto& script = p.addComponent<savemeanimscript>();
    script.txt.reset(&text(p, "score"));
    badge = &object("badge", &p);
    badge->setActive(false);
    script.highscore.reset(badge);
    return script;
  }
  /// Shows the panel, lets it start, and has its appearance animation come in.
  template <class Script>
  void showAndComeIn(Script& script) {
    // The frame between showing and setScoreUpdate() lets the script start. The tests call
    // setScoreUpdate() themselves where the appearance animation would, and the count begins with
    // it.
    script.gameObject().setActive(true);
    frames(1);
    script.setScoreUpdate();
  }

  // These point into the open scene and do not own anything. Tests that open a scene per case must
  // call run() and the panel builder again before using them.
  mainfile* controller = nullptr;
  engine::GameObject* note = nullptr;
  engine::GameObject* badge = nullptr;
};

TEST_F(EndPanels, TheLevelCompletePanelCreditsThisLevelsPointsAndFillsInTheFigures) {
  struct Case {
    float carried, score, credited;
  };
  // The credit is the score less what was carried in: 650 - 400 = 250, and 300 - 400 = -100, which
  // lowers the total. A score of -20 with nothing carried credits 0, not -20.
  for (const Case& c : {Case{400, 650, 250}, Case{400, 300, -100}, Case{0, -20, 0}}) {
    SCOPED_TRACE(c.score);
    // A new scene for each case, so the earlier panel and controller do not take part in the next
    // one.
    engine.openScene(1, "level", [](engine::Scene&) {});
    run(3 * 12.5f + 12.6f);
    playerinfo::data.score = 1000.0f;
    playerinfo::carryforward = c.carried;
    playerinfo::realpoint = c.score;
    levelcompletedScript& script = levelComplete();
    script.gameObject().setActive(true);
    // No frame has run since setActive(true), so the credit must be given by the showing itself
    // and not by a later update.
    EXPECT_EQ(playerinfo::data.score, 1000.0f + c.credited);
    EXPECT_TRUE(playerinfo::showad);
    EXPECT_EQ(script.txt1[0]->text(), "3");
    EXPECT_EQ(script.txt1[1]->text(), "50.10 MILES");
    EXPECT_EQ(script.txt1[2]->text(), "2");
    script.gameObject().setActive(false);
    EXPECT_FALSE(playerinfo::showad);
  }
}

TEST_F(EndPanels, AGameOverCreditsTheWholeRun) {
  run(3 * 12.5f + 4.0f);
  playerinfo::data.score = 1000.0f;
  playerinfo::carryforward = 400.0f;
  playerinfo::realpoint = 650.0f;
  // The 400 carried forward is not taken off here, unlike on the level-complete panel: 1000 + 650
  // = 1650.
  gameOver().gameObject().setActive(true);
  EXPECT_EQ(playerinfo::data.score, 1650.0f);
}

TEST_F(EndPanels, TheCountRunsOnRealTimeWhileTimeStandsStill) {
  run(12.6f);
  playerinfo::realpoint = 650.0f;
  levelcompletedScript& script = levelComplete();
  showAndComeIn(script);
  // 30 frames are half a second, so 200 points a second gives 100. The 180 after them bring the
  // count to 3.5 seconds, enough for 700, so it must stop at 650 instead of running past.
  frames(30);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(script.txt->text(), "100") << "200 points a real second";
  frames(180);
  EXPECT_EQ(script.txt->text(), "650");
  EXPECT_FALSE(script.scoreUpdate);
  // The count only moves the displayed number; the score it counts towards stays as it was.
  EXPECT_EQ(playerinfo::realpoint, 650.0f);
}

TEST_F(EndPanels, AFinalScoreOfZeroStopsInTheFirstCountingFrame) {
  run(12.6f);
  levelcompletedScript& script = levelComplete();
  showAndComeIn(script);
  frames(1);
  EXPECT_FALSE(script.scoreUpdate);
  EXPECT_EQ(script.txt->text(), "0");
}

TEST_F(EndPanels, TheEndOfTheCountUnlocksTheNextLevelButNeverBeyondTheLast) {
  struct Case {
    float distance;
    int reallevelBefore, reallevelAfter;
    bool noteShown;
  };
  // Finishing level 3 raises reallevel from 2 to 3 and shows the note. With 3 already unlocked
  // nothing changes, and at 100.2 miles the level is 8, but 7 is the last one that can be
  // unlocked.
  for (const Case& c : {Case{3 * 12.5f + 0.2f, 2, 3, true}, Case{3 * 12.5f + 0.2f, 3, 3, false},
                        Case{8 * 12.5f + 0.2f, 7, 7, false}}) {
    SCOPED_TRACE(c.distance);
    engine.openScene(1, "level", [](engine::Scene&) {});
    run(c.distance);
    playerinfo::data.reallevel = c.reallevelBefore;
    playerinfo::realpoint = 10.0f;
    levelcompletedScript& script = levelComplete();
    showAndComeIn(script);
    frames(10);
    EXPECT_EQ(playerinfo::data.reallevel, c.reallevelAfter);
    EXPECT_EQ(note->activeSelf(), c.noteShown);
  }
}

TEST_F(EndPanels, LeavingDuringTheCountStillUnlocksTheNextLevel) {
  run(12.6f);
  // 5000 points would take 25 seconds to count, so after five frames the count is still far from
  // its end and skipCount() has to do the finishing work.
  playerinfo::realpoint = 5000.0f;
  levelcompletedScript& script = levelComplete();
  showAndComeIn(script);
  frames(5);
  script.skipCount();
  EXPECT_EQ(playerinfo::data.reallevel, 1);
  EXPECT_EQ(script.txt->text(), "5000");
}

TEST_F(EndPanels, TheBadgeShowsOnlyWhenTheHighScoreWasBeaten) {
  struct Case {
    float score, highscore;
    bool badge;
  };
  // Equalling the high score does not count as beating it, so 100 against 100 gives no badge.
  for (const Case& c : {Case{120, 100, true}, Case{100, 100, false}, Case{80, 100, false}}) {
    SCOPED_TRACE(c.score);
    engine.openScene(1, "level", [](engine::Scene&) {});
    run(4.0f);
    playerinfo::data.highscore = c.highscore;
    playerinfo::realpoint = c.score;
    savemeanimscript& script = gameOver();
    showAndComeIn(script);
    // The record is already raised while the badge still waits for the count. Whether the score
    // beat it therefore cannot be decided by comparing the two at the end, when they are equal.
    EXPECT_EQ(playerinfo::data.highscore, std::max(c.score, c.highscore));
    EXPECT_FALSE(badge->activeSelf()) << "not before the count ends";
    frames(60);
    EXPECT_EQ(script.txt->text(), std::to_string(static_cast<int>(c.score)));
    EXPECT_EQ(badge->activeSelf(), c.badge);
  }
}

TEST_F(EndPanels, TheReviveCountdownReadsTenDownToZeroThenGivesWayToTheGameOverPanel) {
  engine::GameObject& over = panel("savemescreen");
  engine::GameObject& window = panel("reviveWindow");
  auto& script = window.addComponent<reviveScreenScript>();
  script.timeText.reset(&text(window, "time"));
  script.savemescreen.reset(&over);
  window.setActive(true);
  // Runs single frames until the window has been shown this long. The small tolerance keeps
  // rounding in the summed frame times from costing an extra frame.
  auto at = [&](double seconds) {
    while (script.shownFor() < seconds - 1e-4) frames(1);
    return script.timeText->text();
  };
  // The readings are the seconds left, rounded to the nearest whole: 10 - 9.45 = 0.55 still reads
  // 1, while 10 - 9.6 = 0.4 reads 0.
  EXPECT_EQ(at(1.0 / 60.0), "10 SECONDS LEFT");
  EXPECT_EQ(at(8.6), "1 SECONDS LEFT");
  EXPECT_EQ(at(9.45), "1 SECONDS LEFT");
  EXPECT_EQ(at(9.6), "0 SECONDS LEFT");
  EXPECT_EQ(at(9.98), "0 SECONDS LEFT");
  // Two frames from 9.98 seconds carry the window past ten, where it closes and the other panel
  // opens.
  frames(2);
  EXPECT_FALSE(window.activeSelf());
  EXPECT_TRUE(over.activeSelf());
}

TEST_F(EndPanels, AnAdMessageHoldsTheReviveWindowOpen) {
  engine::GameObject& over = panel("savemescreen");
  engine::GameObject& window = panel("reviveWindow");
  auto& script = window.addComponent<reviveScreenScript>();
  script.timeText.reset(&text(window, "time"));
  script.savemescreen.reset(&over);
  // Set before showing so that the clearing can be seen; it has to be set again once the window is
  // open.
  reviveScreenScript::msgactive = true;
  window.setActive(true);
  EXPECT_FALSE(reviveScreenScript::msgactive) << "showing the window clears it";
  frames(60);
  reviveScreenScript::msgactive = true;
  playerinfo::msg = "LOADING...";
  // Together with the second before it this makes 13 seconds, well past the ten at which the
  // window would otherwise close.
  frames(60 * 12);
  EXPECT_TRUE(window.activeSelf());
  EXPECT_EQ(script.timeText->text(), "LOADING...");
  EXPECT_FALSE(over.activeSelf());
}

TEST_F(EndPanels, TheRunStatusPanelFillsInWhenShown) {
  // 7.126 miles has a third decimal, so the expected 7.13 shows that the figure is rounded and not
  // cut off.
  run(7.126f);
  engine::GameObject& p = panel("gamestatuspanel");
  auto& script = p.addComponent<gamestatuspanelScript>();
  for (auto& t : script.txt) t.reset(&text(p, "figure"));
  p.setActive(true);
  EXPECT_EQ(script.txt[0]->text(), "3");
  EXPECT_EQ(script.txt[1]->text(), "7.13 MILES");
  EXPECT_EQ(script.txt[2]->text(), "2");
}

}  // namespace
