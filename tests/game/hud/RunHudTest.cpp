/*
 * Runs the HUD inside a small run scene and checks its texts, bars, panels, timers and its hold on
 * the time scale. Several checks happen only on certain frames: points, distance and progress on
 * multiples of 23, the heartbeat and death on multiples of 11. Tests therefore change the state,
 * call framesUntilMultipleOf and run one more frame before they look. Static flags and the time
 * scale are shared with the controller, and some tests set them by hand to stand for events
 * elsewhere in the game.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"
#include "game/hud/BrightnessControl.h"
#include "game/hud/HudHooks.h"
#include "game/run/touchInputScript.h"
#include "game/state/BoostIndex.h"
#include "game/state/NumberText.h"
#include "game/state/playerinfo.h"

namespace hud_test {
namespace {

class RunHud : public HudTest {};

TEST_F(RunHud, StartingSetsTheRunUp) {
  struct Brightness : BrightnessControl {
    // Counts into a local of the test, so the count stays readable whatever happens to the control
    // itself.
    int* applied;
    explicit Brightness(int& count) : applied(&count) {}
    void updateBrightness() override { ++*applied; }
  };
  int applied = 0;
  engine::Slider* givenSlider = nullptr;
  // Installed before hud() and the first frame, so that it is in place when the controller asks
  // for its brightness control. The lambda captures locals by reference, which is why it is
  // cleared again right after that frame.
  BrightnessControl::create = [&](engine::Slider* s, engine::Text*) {
    givenSlider = s;
    return std::make_unique<Brightness>(applied);
  };
  std::vector<bool> silenced;
  HudHooks::silenceHazards = [&](bool on) { silenced.push_back(on); };
  // Puts both layer pairs in the state a death leaves them in. If starting did not undo this,
  // hazards would pass through the runner in the next run.
  physics().ignoreLayerCollision(0, 19, true);
  physics().ignoreLayerCollision(0, 22, true);
  playerinfo::data.music = true;
  GameUIController::showcompletedboard = true;

  levelController();
  character();
  GameUIController& hudController = hud();
  engine::GameObject& overlay = object("fade");
  hudController.fadeOverlay.reset(&overlay);
  // A run can begin with time still stopped by an earlier panel, so the start has to set the scale
  // back to 1.
  engine::Time::setTimeScale(0.0f);
  frames(1);
  BrightnessControl::create = nullptr;

  EXPECT_EQ(applied, 1);
  EXPECT_EQ(silenced, std::vector<bool>{false});
  EXPECT_FALSE(physics().getIgnoreLayerCollision(0, 19));
  EXPECT_FALSE(physics().getIgnoreLayerCollision(0, 22));
  EXPECT_FALSE(GameUIController::showcompletedboard);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(engine.keepScreenAwake());
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_TRUE(music->enabled()) << "the run music starts when music is on";
  EXPECT_EQ(hudController.charcter.get(), characterObject);
}

TEST_F(RunHud, AFirstPlayStartsFrozenAndMusicOffLeavesTheMusicOff) {
  playerinfo::data.firstplay = true;
  playerinfo::data.music = false;
  levelController();
  character();
  hud();
  frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(music->enabled());
}

TEST_F(RunHud, TheProgressBarRunsAcrossTheScenesOwnLevel) {
  struct Case {
    float distance;
    float value;
  };
  levelController(37.5f, 3);
  character();
  hud();
  frames(1);
  controller->levelfailed = true;  // the distance holds still
  // The level begins at 37.5 and is 12.5 long, so 43.75 gives 6.25 / 12.5 = 0.5. Distances beyond
  // its end at 50 stay at 1.
  for (Case c : {Case{37.5f, 0.0f}, Case{43.75f, 0.5f}, Case{50.5f, 1.0f}, Case{70.0f, 1.0f}}) {
    controller->distance = c.distance;
    framesUntilMultipleOf(23);
    frames(1);
    EXPECT_NEAR(ui->distanceScroll->value(), c.value, 1e-3f) << c.distance;
  }
  EXPECT_EQ(playerinfo::data.level, 3);
}

TEST_F(RunHud, TextsShowPointsAndTwoDecimalDistanceEveryTwentyThirdFrame) {
  runScene();
  controller->levelfailed = true;  // the distance holds still
  // Gets a refresh out of the way first, so the five frames after the change end well before the
  // next one.
  framesUntilMultipleOf(23);
  frames(1);
  controller->distance = 3.14159f;
  playerinfo::realpoint = 62.5f;
  frames(5);
  EXPECT_EQ(ui->score->text(), "0") << "nothing between refreshes";
  framesUntilMultipleOf(23);
  frames(1);
  EXPECT_EQ(ui->bottomDistance->text(), "3.14 m");
  // Points keep a fraction only when they have one, as 62.5 and 250 show, whereas the distance is
  // cut to two decimals.
  EXPECT_EQ(ui->score->text(), "62.5");
  playerinfo::realpoint = 250.0f;
  framesUntilMultipleOf(23);
  frames(1);
  EXPECT_EQ(ui->score->text(), "250");
}

TEST_F(RunHud, AnUnchangedNumberStillMendsATextSomeoneElseRewrote) {
  runScene();
  controller->levelfailed = true;  // the distance holds still
  controller->distance = 3.14159f;
  playerinfo::realpoint = 0.0f;
  auto refresh = [&] {
    framesUntilMultipleOf(23);
    frames(1);
  };
  // Makes the HUD write both numbers once. They then stay the same, so comparing numbers alone
  // would leave the stale texts standing.
  refresh();
  ui->score->setText("stale");
  ui->bottomDistance->setText("stale");
  refresh();
  EXPECT_EQ(ui->score->text(), "0");
  EXPECT_EQ(ui->bottomDistance->text(), "3.14 m");
  // The comparison -0.0f == 0.0f is true, so a check by value would miss this change.
  playerinfo::realpoint = -0.0f;  // equal to 0, yet written differently
  refresh();
  EXPECT_EQ(ui->score->text(), NumberText::general(-0.0f));
}

TEST_F(RunHud, TheHeartbeatWarnsOnlyWithSoundEffectsOnAndNeverAfterDeath) {
  runScene();
  auto refresh = [&] {
    framesUntilMultipleOf(11);
    frames(1);
  };
  // Just under the limit of 30; the last step of the test shows that exactly 30 no longer warns.
  runner->health = 29.9f;
  refresh();
  EXPECT_TRUE(heartbeat->activeSelf());

  // With sound effects off it is left as it is, shown or hidden.
  playerinfo::data.efx = false;
  refresh();
  EXPECT_TRUE(heartbeat->activeSelf());
  // Hidden by hand while health is still low, to show that the refresh does not bring it back
  // either.
  heartbeat->setActive(false);
  refresh();
  EXPECT_FALSE(heartbeat->activeSelf());

  playerinfo::data.efx = true;
  refresh();
  ASSERT_TRUE(heartbeat->activeSelf());
  // Health is still 29.9 and sound effects are on, so only the failed level can hide the
  // heartbeat.
  controller->levelfailed = true;
  refresh();
  EXPECT_FALSE(heartbeat->activeSelf()) << "hidden after death";

  controller->levelfailed = false;
  runner->health = 30.0f;
  refresh();
  EXPECT_FALSE(heartbeat->activeSelf());
}

TEST_F(RunHud, TheHealthBarAndOverlayFollowHealth) {
  runScene();
  struct Case {
    float health;
    float fill;
    float opacity;
  };
  // The fill is health / 100 and the overlay's opacity is the rest: 25 health gives 0.25 and 0.75.
  // The last case rises from 0, so both must also move back.
  for (Case c : {Case{100.0f, 1.0f, 0.0f}, Case{0.0f, 0.0f, 1.0f}, Case{25.0f, 0.25f, 0.75f}}) {
    runner->health = c.health;
    ui->setHealth();
    EXPECT_NEAR(ui->helathbar->fillAmount(), c.fill, 1e-5f);
    EXPECT_NEAR(ui->healthIndic->color().a, c.opacity, 1e-5f);
    EXPECT_EQ(healthBarAnimator->getFloat("health"), c.health);
  }
  // The overlay keeps its own red.
  EXPECT_EQ(ui->healthIndic->color().withAlpha(1.0f), engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
}

TEST_F(RunHud, PointsNeverFallBelowZeroOnAnObstacleHit) {
  runScene();
  // A hit costs 5 points: 3 stops at 0, and 12 becomes 7.
  playerinfo::realpoint = 3.0f;
  ui->obshitoccured();
  EXPECT_EQ(playerinfo::realpoint, 0.0f);
  EXPECT_TRUE(scoreAnimator->isTriggerSet("hitoccured"));
  playerinfo::realpoint = 12.0f;
  ui->obshitoccured();
  EXPECT_EQ(playerinfo::realpoint, 7.0f);
}

TEST_F(RunHud, AHealthPackRestoresThePanelsValueOnlyFromStock) {
  runScene();
  std::vector<int> refreshed;
  HudHooks::stockPanelCheck = [&](int no) { refreshed.push_back(no); };
  runner->health = 20.0f;
  playerinfo::data.stock[BoostIndex::healthPack] = 0;
  ui->healthupdate(90.0f);
  EXPECT_EQ(runner->health, 20.0f);
  EXPECT_TRUE(refreshed.empty());

  playerinfo::data.stock[BoostIndex::healthPack] = 2;
  clearSounds();
  // Health is set to the value passed, not raised by it: 20 becomes 90. One pack leaves the stock
  // and the stock panel is told which one.
  ui->healthupdate(90.0f);
  EXPECT_EQ(runner->health, 90.0f);
  EXPECT_EQ(playerinfo::data.stock[BoostIndex::healthPack], 1);
  EXPECT_EQ(refreshed, std::vector<int>{BoostIndex::healthPack});
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"powerup"});
}

TEST_F(RunHud, BonusTimersRaiseTheFormationFlagsAboutEveryTwelveAndThirtyFiveSeconds) {
  runScene();
  std::vector<double> normal, large;
  // In 110 seconds the long timer fires near 35, 70 and 105, exactly three times, and the short
  // one about nine times.
  for (int i = 0; i < 60 * 110; ++i) {
    frames(1);
    if (bonusscriptnormal::timeData) {
      normal.push_back(engine.time().time);
      // The flag is lowered here in place of the formation code. Left up, it would be counted
      // again on each following frame.
      bonusscriptnormal::timeData = false;
    }
    if (bonusscript::timeData) {
      large.push_back(engine.time().time);
      bonusscript::timeData = false;
    }
  }
  ASSERT_GE(normal.size(), 8u);
  ASSERT_EQ(large.size(), 3u);
  for (std::size_t i = 1; i < normal.size(); ++i) EXPECT_NEAR(normal[i] - normal[i - 1], 12.0, 0.15);
  for (std::size_t i = 1; i < large.size(); ++i) EXPECT_NEAR(large[i] - large[i - 1], 35.0, 0.15);

  // Paused, they stand still.
  const float held = ui->bonusTimer1();
  engine::Time::setTimeScale(0.0f);
  // Longer than the 12-second period, so a timer that ignored the time scale would have raised its
  // flag by now.
  seconds(20.0);
  EXPECT_EQ(ui->bonusTimer1(), held);
  EXPECT_FALSE(bonusscriptnormal::timeData);
}

TEST_F(RunHud, TheBackKeyPausesOrResumesButNotWhileTimeStandsStill) {
  runScene();
  auto pressBack = [&] {
    // Key down on the next frame and up on the one after. Running both frames makes each call a
    // separate press.
    input().scriptKey(engine.time().frameCount + 1, engine::Key::Escape, true);
    input().scriptKey(engine.time().frameCount + 2, engine::Key::Escape, false);
    frames(2);
  };
  engine::Time::setTimeScale(0.0f);  // a level-complete panel, the tutorial...
  pressBack();
  EXPECT_FALSE(pauseScreen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  engine::Time::setTimeScale(1.0f);
  pressBack();
  EXPECT_TRUE(pauseScreen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // Time stands still here as well, but the pause screen is open, and that is what lets the key
  // work.
  pressBack();
  EXPECT_FALSE(pauseScreen->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RunHud, APassedLevelPlacesOneBoardThenOpensThePanelWhenItIsReached) {
  runScene();
  std::vector<bool> silenced;
  HudHooks::silenceHazards = [&](bool on) { silenced.push_back(on); };
  playerinfo::data.music = true;
  heartbeat->setActive(true);
  characterObject->transform().setPosition({40.0f, -1.98f});
  controller->levelpassed = true;
  frames(1);
  engine::GameObject* board = ui->placedBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->name(), "levelComplete(Clone)");
  // The board goes up 13 units ahead of the runner: 40 + 13 = 53. The tolerance allows for the
  // runner's movement during the frame.
  EXPECT_NEAR(board->transform().position().x, 53.0f, 0.2f);
  EXPECT_NEAR(board->transform().position().y, 1.78f, 1e-4f);
  EXPECT_TRUE(GameUIController::showcompletedboard);

  frames(30);
  // The levelpassed flag has stayed up for all these frames, so it alone must not place another
  // board.
  EXPECT_EQ(ui->placedBoard(), board) << "one board per scene";
  EXPECT_FALSE(levelPanel->activeSelf());

  // Stands for the runner reaching the board. The controller then clears both flags, so the panel
  // is not opened again by the next frame.
  GameUIController::showlevelpassed = true;
  frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(levelPanel->activeSelf());
  EXPECT_FALSE(controller->levelpassed);
  EXPECT_FALSE(GameUIController::showlevelpassed);
  EXPECT_FALSE(heartbeat->activeSelf());
  // The music is not cut off; it only stops repeating.
  EXPECT_FALSE(music->loop());
  EXPECT_FALSE(ui->healthIndic->gameObject().getComponent<touchInputScript>()->enabled());
  EXPECT_EQ(silenced, std::vector<bool>{true});
}

TEST_F(RunHud, DeathGoesToTheDeathSequence) {
  // The tally is static and carries over from other tests, so only its increase counts.
  const int before = GameUIController::tally.deaths;
  runScene();
  runner->health = 0.0f;
  framesUntilMultipleOf(11);
  frames(1);
  // The sequence's first step has run: swipes off, hazards no longer touch the body.
  EXPECT_EQ(GameUIController::tally.deaths, before + 1);
  EXPECT_FALSE(ui->healthIndic->gameObject().getComponent<touchInputScript>()->enabled());
  EXPECT_FALSE(engine::Physics::layersCollide(0, 19));
  EXPECT_FALSE(engine::Physics::layersCollide(0, 22));
}

}  // namespace
}  // namespace hud_test
