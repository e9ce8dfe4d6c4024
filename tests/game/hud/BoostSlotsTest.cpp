/*
 * Starts boosts on the HUD controller, runs frames to chosen moments of its clock and checks three
 * things together: the slot records, the slot pictures and the effect on the runner. A slot's
 * boost, running flag and start time sit at the same index as its scene object, so records and
 * pictures can be compared slot by slot. A boost ends by the HUD clock, which stands still while
 * the time scale is zero. The end takes effect during a frame, so tests step past the due time and
 * run one frame more before looking.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/physics/CircleCollider.h"
#include "game/hud/HudHooks.h"
#include "game/run/charVelocityController.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"

namespace hud_test {
namespace {

namespace boost = BoostIndex;

class BoostSlots : public HudTest {
 protected:
  // The scene is built without the run-speed controller; the one test that needs it adds it.
  void SetUp() override { runScene(); }

  int item(int slot) const { return ui->slots().item[static_cast<std::size_t>(slot)]; }
  bool running(int slot) const { return ui->slots().isact[static_cast<std::size_t>(slot)]; }
  float startedAt(int slot) const { return ui->slots().time[static_cast<std::size_t>(slot)]; }
  // The fixture creates each slot's icon first and its fill second, hence child 0 and child 1.
  float fill(int slot) const { return slotObjects[static_cast<std::size_t>(slot)]->child(1).getComponent<engine::Image>()->fillAmount(); }
  UiSprite icon(int slot) const {
    return UiSprite::of(*slotObjects[static_cast<std::size_t>(slot)]->child(0).getComponent<engine::Image>());
  }
  /// Frames until the HUD clock has reached `t`.
  void clockTo(float t) {
    while (ui->hudClock() < t - 1e-4f) frames(1);
  }
  // The radius shows whether the magnet is at work: 0.4 at rest, 2.8 while the boost runs.
  float magnetRadius() const { return runner->magnet->getComponent<engine::CircleCollider>()->radius(); }
};

TEST_F(BoostSlots, ABoostLastsSixSecondsAndOneMorePerUpgradeLevel) {
  struct Case {
    int level;
    float seconds;
  };
  // The length is 6 s plus the level, so level 0 gives 6 s and level 5 gives 11 s. The second case
  // reuses slot 0, which the first must have left free.
  for (Case c : {Case{0, 6.0f}, Case{5, 11.0f}}) {
    playerinfo::data.duration[boost::bandAid] = c.level;
    const float start = ui->hudClock();
    ui->generate(boost::bandAid);
    // The flag is inverted: it is false while a band-aid runs and true when health drains.
    EXPECT_FALSE(runner->noBandAid);
    EXPECT_TRUE(slotObjects[0]->activeSelf());
    clockTo(start + c.seconds - 0.1f);
    EXPECT_TRUE(running(0)) << "level " << c.level;
    // With 0.1 s to go the fill is almost empty: 0.1 / 6 is about 0.017, and 0.1 / 11 about 0.009.
    EXPECT_NEAR(fill(0), 0.1f / c.seconds, 0.01f);
    clockTo(start + c.seconds + 0.02f);
    frames(1);
    EXPECT_FALSE(running(0)) << "level " << c.level;
    EXPECT_TRUE(runner->noBandAid) << "the drain is back";
    EXPECT_FALSE(slotObjects[0]->activeSelf());
  }
}

TEST_F(BoostSlots, StartingABoostScoresShowsItsIconAndPlaysThePickUpSound) {
  // Drops whatever the scene played while starting, so the list below holds this boost's sound
  // alone.
  clearSounds();
  ui->generate(boost::magnet);
  EXPECT_EQ(playerinfo::realpoint, 5.0f);
  // The recording animator has no transition to use the trigger up, so it can still be read here.
  EXPECT_TRUE(scoreAnimator->isTriggerSet("textenlarge"));
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"powerup"});
  EXPECT_EQ(icon(0), iconSprite(boost::magnet));
  EXPECT_EQ(magnetRadius(), 2.8f);
}

TEST_F(BoostSlots, AFourthBoostEndsTheOneInTheLastSlotAtOnce) {
  ui->generate(boost::shield);
  ui->generate(boost::magnet);
  ui->generate(boost::bandAid);
  ASSERT_FALSE(runner->noBandAid);
  // The first three boosts took slots 0, 1 and 2, so this one replaces the band-aid, whose effect
  // must be undone at that moment and not at its due time.
  ui->generate(boost::doubleJump);
  EXPECT_TRUE(runner->noBandAid) << "the band-aid in slot 2 gave way: health drains again";
  EXPECT_EQ(item(0), boost::shield);
  EXPECT_EQ(item(1), boost::magnet);
  EXPECT_EQ(item(2), boost::doubleJump);
  EXPECT_TRUE(running(2));
  EXPECT_TRUE(runner->jumpojump);
  EXPECT_EQ(icon(2), iconSprite(boost::doubleJump));
}

TEST_F(BoostSlots, TheSameBoostTwiceRestartsItsSlotWithoutTakingAnother) {
  ui->generate(boost::doubleJump);
  ui->generate(boost::shield);
  clockTo(ui->hudClock() + 3.0f);
  const float again = ui->hudClock();
  ui->generate(boost::shield);
  EXPECT_EQ(item(1), boost::shield);
  // The slot now counts from the second pick-up. Without the restart the fill would be about (6 -
  // 3) / 6 = 0.5 and not the full 1.0 checked below.
  EXPECT_EQ(startedAt(1), again);
  EXPECT_FALSE(running(2));
  EXPECT_FALSE(slotObjects[2]->activeSelf());
  // The fill is redrawn by a frame, so one has to run before it is read.
  frames(1);
  EXPECT_NEAR(fill(1), 1.0f, 0.01f);
}

TEST_F(BoostSlots, WhenSlotZeroEndsTheOthersMoveLeftKeepingTheirTimes) {
  const float t0 = ui->hudClock();
  ui->generate(boost::shield);
  clockTo(t0 + 2.0f);
  const float magnetStart = ui->hudClock();
  ui->generate(boost::magnet);
  clockTo(t0 + 3.0f);
  const float bandAidStart = ui->hudClock();
  ui->generate(boost::bandAid);
  // The shield works by making layers 0 and 19 ignore each other, so this setting tells whether it
  // is on.
  ASSERT_TRUE(physics().getIgnoreLayerCollision(0, 19));

  // The shield is due at 6 s, the magnet at about 8 s and the band-aid at about 9 s, so only slot
  // 0 has ended here.
  clockTo(t0 + 6.05f);
  frames(1);
  EXPECT_FALSE(physics().getIgnoreLayerCollision(0, 19)) << "the shield ended";
  // This flag reads true once the shield is over, as `noBandAid` does for the band-aid.
  EXPECT_TRUE(runner->shield);
  EXPECT_EQ(item(0), boost::magnet);
  EXPECT_EQ(startedAt(0), magnetStart);
  EXPECT_EQ(item(1), boost::bandAid);
  EXPECT_EQ(startedAt(1), bandAidStart);
  EXPECT_TRUE(running(0) && running(1));
  EXPECT_FALSE(running(2));
  EXPECT_TRUE(slotObjects[0]->activeSelf() && slotObjects[1]->activeSelf());
  EXPECT_FALSE(slotObjects[2]->activeSelf());
  EXPECT_EQ(icon(0), iconSprite(boost::magnet));
  EXPECT_EQ(icon(1), iconSprite(boost::bandAid));
  frames(1);
  // The fill follows the magnet's own start: about 4 s into its 6 s it shows roughly a third, not
  // the full circle of a fresh boost.
  EXPECT_NEAR(fill(0), (6.0f - (ui->hudClock() - magnetStart)) / 6.0f, 0.01f);

  // The magnet, now in slot 0, ends on its own time.
  clockTo(magnetStart + 6.05f);
  frames(1);
  EXPECT_EQ(magnetRadius(), 0.4f);
  // The move to the left happens again, so the band-aid, which began in slot 2, has now reached
  // slot 0.
  EXPECT_EQ(item(0), boost::bandAid);
  EXPECT_FALSE(running(1));
}

TEST_F(BoostSlots, ASpeedRunEndingFirstStopsDoubleScoreWhileItsSlotRunsOn) {
  // A speed run needs the run-speed controller.
  auto& speed = characterObject->addComponent<charVelocityController>();
  frames(1);
  // Level 3 makes the double score last 9 s, so it is still running when the speed run ends at 6
  // s.
  playerinfo::data.duration[boost::doubleScore] = 3;
  const float t0 = ui->hudClock();
  ui->generate(boost::speedRun);
  ui->generate(boost::doubleScore);
  EXPECT_TRUE(speed.velocityValinc);
  EXPECT_EQ(speed.velocityVal, 2.5f);
  EXPECT_TRUE(runner->doublescore);
  EXPECT_EQ(UiSprite::of(*badgeImage), iconSprite(boost::doubleScore));

  clockTo(t0 + 6.05f);
  frames(1);
  EXPECT_FALSE(speed.velocityValinc);
  EXPECT_EQ(speed.velocityVal, 0.0f);
  EXPECT_FALSE(runner->doublescore) << "the shared flag went with the speed run";
  // The speed run held slot 0, so the double score has moved there and keeps counting although the
  // flag is off.
  EXPECT_TRUE(running(0));
  EXPECT_EQ(item(0), boost::doubleScore);
}

TEST_F(BoostSlots, AStockTapUsesOneUnitOnlyWhenThereIsStock) {
  std::vector<int> refreshed;
  // The hook refers to a local of this test; the fixture's destructor clears the hooks, so it is
  // not called once the list has gone.
  HudHooks::stockPanelCheck = [&](int no) { refreshed.push_back(no); };
  playerinfo::data.stock[boost::shield] = 0;
  ui->stockWithdraw(boost::shield);
  // With no stock the tap does nothing at all: no slot, no points and no refresh of the panel.
  EXPECT_FALSE(running(0));
  EXPECT_EQ(playerinfo::realpoint, 0.0f);
  EXPECT_TRUE(refreshed.empty());

  playerinfo::data.stock[boost::shield] = 2;
  ui->stockWithdraw(boost::shield);
  EXPECT_EQ(playerinfo::data.stock[boost::shield], 1);
  EXPECT_EQ(playerinfo::realpoint, 5.0f);
  EXPECT_TRUE(running(0));
  EXPECT_EQ(item(0), boost::shield);
  EXPECT_EQ(refreshed, std::vector<int>{boost::shield});
}

TEST_F(BoostSlots, AnEnergyDotGivesItsValueInHealthAndHalfInPoints) {
  struct Case {
    int value;
    bool doubled;
    float health;
    float points;
  };
  // Doubling comes first and the half is rounded down: 1 gives 0 points and 3 gives 1, while
  // doubled they count as 2 and 6 and give 1 and 3.
  for (Case c : {Case{1, false, 1.0f, 0.0f}, Case{3, false, 3.0f, 1.0f}, Case{1, true, 2.0f, 1.0f},
                 Case{3, true, 6.0f, 3.0f}}) {
    runner->health = 50.0f;
    runner->doublescore = c.doubled;
    playerinfo::realpoint = 0.0f;
    // A fired trigger stays set on the recording animator, so it is cleared before each case.
    badgeAnimator->resetTrigger("fire");
    ui->powerupUpgrade(c.value);
    EXPECT_EQ(runner->health, 50.0f + c.health) << c.value << (c.doubled ? " doubled" : "");
    EXPECT_EQ(playerinfo::realpoint, c.points) << c.value << (c.doubled ? " doubled" : "");
    EXPECT_EQ(badgeAnimator->isTriggerSet("fire"), c.doubled);
  }
}

TEST_F(BoostSlots, AMinuteOfPauseShortensNoBoost) {
  ui->generate(boost::shield);
  frames(30);
  const float clock = ui->hudClock();
  const float remaining = fill(0);
  engine::Time::setTimeScale(0.0f);
  // These are 3600 frames, ten times the length of the shield, so a boost timed by real time would
  // have ended.
  seconds(60.0);
  EXPECT_EQ(ui->hudClock(), clock);
  EXPECT_TRUE(running(0));
  EXPECT_EQ(fill(0), remaining);
  engine::Time::setTimeScale(1.0f);
  // The first frame after the pause must not charge the paused minute to the boost either.
  frames(1);
  EXPECT_TRUE(running(0));
}

}  // namespace
}  // namespace hud_test
