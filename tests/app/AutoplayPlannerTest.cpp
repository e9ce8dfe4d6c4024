// The autoplay player's judgement on small made-up stretches of world.
#include <gtest/gtest.h>

#include "app/host/AutoplayFlight.h"
#include "app/host/AutoplayPlanner.h"
#include "app/host/AutoplayWatch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using app::autoplay::Column;
using app::autoplay::Plan;
using app::autoplay::Planner;
using app::autoplay::Sight;
using app::autoplay::Swipe;
using app::autoplay::Thing;

constexpr float kGround = -2.3f;

/// Flat ground from x = -1 to 17 with gaps where asked, the runner standing at 0 at 6.4 u/s.
Sight stretch(std::vector<std::pair<float, float>> gaps = {}, float health = 95.0f) {
  Sight s;
  s.runner.position = {0.0f, kGround + 0.32f};
  s.runner.velocity = {6.4f, 0.0f};
  s.runner.health = health;
  s.runner.grounded = true;
  s.firstColumnX = -1.0f;
  for (float x = -1.0f; x <= 17.0f; x += s.columnStep) {
    Column c{x, {}};
    bool inGap = false;
    for (auto [from, to] : gaps) inGap |= x >= from && x <= to;
    if (!inGap) c.tops.push_back(kGround);
    s.columns.push_back(c);
  }
  return s;
}

Thing box(float x, float y, float w, float h) {
  Thing t;
  t.bounds = {x, y, w, h};
  return t;
}

/// Runs the decisions of the next `seconds` as the player would, the runner moving on by the
/// plan's own account; returns when it decided to swipe up, or -1.
float firstJump(Planner& planner, Sight s, float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
    if (planner.decide(s, false) == Swipe::Up) return t;
    s.runner.position.x += s.runner.velocity.x / 30.0f;
  }
  return -1.0f;
}

TEST(AutoplayPlanner, RunsOnWhenNothingIsAhead) {
  Planner planner;
  EXPECT_EQ(firstJump(planner, stretch(), 1.0f), -1.0f);
}

TEST(AutoplayPlanner, JumpsAGapInTimeAndTheJumpClearsIt) {
  Planner planner;
  const Sight s = stretch({{4.0f, 6.8f}});
  const float when = firstJump(planner, s, 1.0f);
  ASSERT_GE(when, 0.0f) << "a gap ahead needs a jump";
  // The jump it makes lands beyond the gap.
  Sight then = s;
  then.runner.position.x += 6.4f * when;
  EXPECT_FALSE(planner.follow(then, Plan{{0.0f}}, false).dies);
  // Too little health for a second jump to make up for it.
  Sight weak = s;
  weak.runner.health = 50.0f;
  EXPECT_TRUE(planner.follow(weak, Plan{{0.0f}}, false).dies) << "a jump made too soon comes down in it";
}

TEST(AutoplayPlanner, JumpsAnObstacleRatherThanRunIntoIt) {
  Planner planner;
  Sight s = stretch();
  s.hazards.push_back(box(3.0f, kGround, 0.6f, 0.7f));
  const float when = firstJump(planner, s, 0.6f);
  ASSERT_GE(when, 0.0f);
  Sight then = s;
  then.runner.position.x += 6.4f * when;
  EXPECT_EQ(planner.follow(then, Plan{{0.0f}}, false).hazardsHit, 0);
}

TEST(AutoplayPlanner, GoesForEnergyWhenHealthIsLow) {
  Planner planner;
  Sight s = stretch({}, 35.0f);
  Thing dot = box(2.2f, 0.0f, 0.4f, 0.4f);
  dot.energy = 2.0f;
  s.pickups.push_back(dot);
  EXPECT_GE(firstJump(planner, s, 0.5f), 0.0f);
}

TEST(AutoplayPlanner, NoSecondJumpWithoutTheHealthForIt) {
  Planner planner;
  Sight s = stretch({}, 50.0f);
  s.runner.grounded = false;
  s.runner.position.y = 0.0f;
  s.runner.velocity.y = 0.0f;
  // A second jump would be the same as none: the game refuses it below 60.
  EXPECT_EQ(planner.follow(s, Plan{{0.0f}}, true).score + 0.4f, planner.follow(s, Plan{}, true).score);
}

Thing slab(float x, float xMax, float bottom, float top) { return box(x, bottom, xMax - x, top - bottom); }

TEST(AutoplayPlanner, TheDoubleJumpBoostLiftsJumpsFromOrdinaryGroundOnly) {
  // A gap the plain jump falls short of (it covers 4.4) and the boosted one clears (5.2), with
  // too little health for a second jump.
  struct Case {
    bool boosted;
    bool onBase;
    bool dies;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    Planner planner;
    Sight s = stretch({{0.5f, 4.85f}}, 50.0f);
    s.runner.boostedJump = c.boosted;
    s.runner.onBase = c.onBase;
    if (c.onBase) s.platforms.push_back(slab(-1.0f, 0.5f, kGround - 0.3f, kGround));
    EXPECT_EQ(planner.follow(s, Plan{{0.0f}}, false).dies, c.dies)
        << "boosted " << c.boosted << " from a raised base " << c.onBase;
  }
}

TEST(AutoplayPlanner, ARisingJumpMeetingTheEndOfARaisedBaseEndsOnItsTop) {
  // The ground ends under a raised base whose end the jump meets while rising; the top is below
  // the top of the jump. With a pass-through zone under the base or without, the runner gets
  // onto the top.
  for (bool passThrough : {false, true}) {
    app::autoplay::Moves moves;
    moves.risesThroughBases = passThrough;
    Planner planner(moves);
    Sight s = stretch({{2.0f, 17.0f}}, 50.0f);
    s.platforms.push_back(slab(1.2f, 16.0f, kGround + 1.8f, kGround + 2.2f));
    EXPECT_FALSE(planner.follow(s, Plan{{0.0f}}, false).dies) << "the runner climbs onto the base " << passThrough;
  }
}

TEST(AutoplayPlanner, TheEndOfHigherGroundStopsARunnerBelowItsTop) {
  // Low over a gap after running off its edge, rising a little: a post of ground ahead whose top
  // the runner does not reach stands between it and the ground beyond.
  Planner planner;
  Sight s = stretch({{-1.0f, 1.6f}}, 95.0f);
  for (Column& c : s.columns)
    if (c.x >= 1.59f && c.x <= 2.01f) c.tops = {kGround + 0.54f};
  s.runner.grounded = false;
  s.runner.position.y = kGround - 0.25f + 0.32f;
  s.runner.velocity = {10.7f, 6.0f};
  EXPECT_TRUE(planner.follow(s, Plan{}, false).dies) << "it slides down the post into the gap";
  // Higher, it clears the post.
  s.runner.velocity.y = 9.0f;
  EXPECT_FALSE(planner.follow(s, Plan{}, false).dies);
}

TEST(AutoplayPlanner, AnObstaclesBodyOnARaisedBaseStopsARiseThroughTheBase) {
  // A jump from the ground rises through a raised base above a gap and lands on its top, unless
  // an obstacle's solid body stands on the base where the runner comes up (the shield lets the
  // runner through it).
  struct Case {
    bool body;
    bool shielded;
    bool dies;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    Planner planner;
    Sight s = stretch({{1.0f, 17.0f}}, 50.0f);
    s.platforms.push_back(slab(0.5f, 16.0f, kGround + 1.24f, kGround + 1.6f));
    if (c.body) s.solids.push_back(box(0.3f, kGround + 1.6f, 1.4f, 0.7f));
    s.runner.shielded = c.shielded;
    EXPECT_EQ(planner.follow(s, Plan{{0.0f}}, false).dies, c.dies) << "body " << c.body << " shield " << c.shielded;
  }
}

TEST(AutoplayPlanner, APressedRunnerJumpsTheObstacleHoldingItBack) {
  // After a hit the runner stands pressed against an obstacle, touching its hurt box, its speed
  // gone: it takes up the run's pace the moment it is clear, so a jump is what frees it.
  Planner planner;
  Sight s = stretch();
  s.runner.velocity.x = 0.0f;
  s.runner.runSpeed = 6.4f;
  s.hazards.push_back(box(0.25f, kGround, 0.9f, 0.8f));
  s.hazards.back().spent = true;  // it has stood in it since the hit
  s.solids.push_back(box(0.3f, kGround, 0.8f, 0.75f));
  EXPECT_EQ(planner.decide(s, false), Swipe::Up);
}

TEST(AutoplayPlanner, APressedRunnerUnderARaisedBaseDoesNotWaitForever) {
  // Held against an obstacle under a low raised base, with another obstacle on the base right
  // above: every way on costs a hit, now or later. Waiting gains nothing while the runner stands
  // still, so it jumps rather than put the jump off look after look.
  Planner planner;
  Sight s = stretch({{7.7f, 9.9f}, {12.3f, 14.5f}});
  for (Column& c : s.columns)
    if (c.x > 9.9f && c.x < 12.3f) c.tops = {kGround + 0.54f};
  s.runner.position.y = kGround + 0.33f;
  s.runner.runSpeed = 8.17f;
  s.platforms.push_back(slab(-1.47f, 1.4f, -1.35f, -0.99f));
  s.solids.push_back(box(-0.13f, -1.01f, 0.56f, 0.42f));
  s.solids.push_back(box(0.32f, kGround - 0.01f, 0.74f, 0.42f));
  s.hazards.push_back(box(-0.25f, -1.01f, 0.79f, 0.69f));
  s.hazards.push_back(box(0.15f, kGround - 0.01f, 1.05f, 0.88f));
  s.hazards.back().spent = true;
  s.runner.health = 100.0f;
  s.runner.velocity.x = 8.17f;
  bool jumped = false;
  // The look sees the speed come and go as the runner is pushed back against the obstacle.
  for (int look = 0; look < 60 && !jumped; ++look) {
    s.runner.velocity.x = look % 3 == 2 ? 0.0f : 8.17f;
    jumped = planner.decide(s, false) == Swipe::Up;
  }
  EXPECT_TRUE(jumped) << "it stood pressed against the obstacle for two seconds of looks";
}

TEST(AutoplayPlanner, ARoundHazardHurtsWithinItsCircleNotAtTheCornersOfItsBounds) {
  // A hazard keeping pace with the runner just off its shoulder: the corner of its bounds is
  // within the runner's reach, the circle those bounds hold is not.
  for (bool round : {false, true}) {
    Planner planner;
    Sight s = stretch();
    s.runner.hurtFor = 2.0f;  // no jump: the runner runs on along the ground
    const engine::Vec2 centre = s.runner.position + engine::Vec2{0.0f, 0.03f};
    Thing hazard = box(centre.x + 0.25f, centre.y + 0.25f, 0.76f, 0.76f);
    hazard.velocity = s.runner.velocity;
    hazard.round = round;
    s.hazards.push_back(hazard);
    EXPECT_EQ(planner.follow(s, Plan{}, false).hazardsHit, round ? 0 : 1) << "round " << round;
  }
}

TEST(AutoplayPlanner, ARunnerComingDownJustPastASlabsEndIsCaughtOnItsCorner) {
  // Falling fast at the end of a raised base, the centre past it by the time the feet come down
  // to its top (a step of 0.13 on): the runner's circle catches the corner and drops off from the
  // top, so it is down on the ground later than a clean miss. Clear of the corner it falls past.
  struct Case {
    float endAt;  ///< the end of the base, from the runner's centre
    bool caught;
  };
  for (const Case c : {Case{0.02f, true}, Case{-0.4f, false}}) {
    Sight s = stretch();
    const float top = kGround + 1.3f;
    s.platforms.push_back(slab(-3.0f, c.endAt, top - 0.36f, top));
    s.runner.grounded = false;
    s.runner.position.y = top + 0.32f + 0.05f;
    s.runner.velocity.y = -10.9f;
    s.runner.hurtFor = 2.0f;  // no jump: only the fall is followed
    const app::autoplay::Moves moves;
    const app::autoplay::Stage stage(s, moves, 1.0f);
    app::autoplay::Flight flight(stage, moves, false);
    for (float t = 0.0f; t < 0.12f; t += app::autoplay::Flight::kStep) flight.step(t);
    EXPECT_EQ(flight.feet() > kGround + 0.3f, c.caught) << "end at " << c.endAt << ", feet at " << flight.feet();
  }
}

class AutoplayWatchTouches : public testing_support::EngineTest {};

TEST_F(AutoplayWatchTouches, AHazardJustTouchedIsStillToHurtAndOneStoodInHasHadItsSay) {
  // The game hurts on entering a hurt box: one the runner has only now come to touch hurts in the
  // next step; one it touched at the last look too, or one touched while hurt, has had its say.
  engine::GameObject& obstacle = object("obstacle");
  auto& hurt = obstacle.addComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.8f}, engine::Vec2{});
  struct Case {
    const char* what;
    int looks;
    float hurtFor;
    bool spent;
  };
  for (const Case c : {Case{"just touched", 1, 0.0f, false}, Case{"stood in since the last look", 2, 0.0f, true},
                       Case{"touched while hurt", 1, 0.3f, true}}) {
    app::autoplay::Watch watch;
    Sight s = stretch();
    s.runner.hurtFor = c.hurtFor;
    Thing touched = box(0.25f, kGround, 0.8f, 0.8f);
    touched.collider.reset(&hurt);
    for (int look = 0; look < c.looks; ++look) {
      s.hazards = {touched};
      watch.learn(s, 100 + 2 * look);
    }
    EXPECT_EQ(s.hazards.front().spent, c.spent) << c.what;
    EXPECT_EQ(Planner().follow(s, Plan{}, false).hazardsHit, c.spent ? 0 : 1) << c.what;
  }
}

TEST(AutoplayPlanner, AHitCostsMoreTheLowerTheHealthAndEndsTheRunAt21OrLess) {
  Planner planner;
  Sight s = stretch();
  // Met before the runner would jump by itself.
  s.hazards.push_back(box(1.6f, kGround, 0.6f, 0.7f));
  float costBefore = 0.0f;
  for (float health : {95.0f, 70.0f, 40.0f, 25.0f}) {
    s.runner.health = health;
    const app::autoplay::Outcome through = planner.follow(s, Plan{}, false);
    ASSERT_EQ(through.hazardsHit, 1) << health;
    EXPECT_FALSE(through.dies) << health;
    const float cost = planner.follow(s, Plan{{0.0f}}, false).score - through.score;
    EXPECT_GT(cost, costBefore) << "at " << health << " a hit costs more than at more health";
    costBefore = cost;
  }
  s.runner.health = 21.0f;
  EXPECT_TRUE(planner.follow(s, Plan{}, false).dies) << "at 21 a hit ends the run";
}

TEST(AutoplayPlanner, AtLowHealthItTakesNoHitForEnergyWorthLessThanTheHit) {
  // Energy worth 15 sits inside an obstacle's reach: running through takes it and the hit (a
  // loss of 6), jumping over takes neither.
  Planner planner;
  Sight s = stretch({}, 40.0f);
  s.hazards.push_back(box(3.0f, kGround, 0.6f, 0.7f));
  for (int i = 0; i < 5; ++i) {
    Thing dot = box(3.0f + 0.12f * static_cast<float>(i), kGround + 0.25f, 0.1f, 0.1f);
    dot.energy = 3.0f;
    s.pickups.push_back(dot);
  }
  EXPECT_GE(firstJump(planner, s, 0.6f), 0.0f);
}

TEST(AutoplayPlanner, TheSecondJumpsHealthRuleIsTestedWhenTheSwipeArrives) {
  // Falling over a gap with a second jump in hand, which saves the runner: the bar shows a
  // little more than the 60 the game asks for, but the drain takes it below by the time the
  // swipe arrives (and the bar may be a redraw behind).
  struct Case {
    float health;
    bool jumps;
  };
  for (const Case c : {Case{60.1f, false}, Case{60.3f, false}, Case{61.0f, true}}) {
    Planner planner;
    Sight s = stretch({{-1.0f, 4.0f}}, c.health);
    s.runner.grounded = false;
    s.runner.position.y = 0.0f;
    s.runner.drainPerSecond = 1.45f;
    EXPECT_EQ(planner.follow(s, Plan{{0.0f}}, true).dies, !c.jumps) << c.health;
  }
}

TEST(AutoplayPlanner, LooksHarderBeforeItAcceptsAFall) {
  // A gap of 7.3 just ahead: only a jump now with a late second jump (about 0.6 s after it,
  // later than the timings it tries at every look) clears it.
  Planner planner;
  const Sight s = stretch({{0.5f, 7.8f}}, 95.0f);
  EXPECT_EQ(planner.decide(s, false), Swipe::Up);
  // A try that ends the run scores -1000 and a little for each second it lasts (at most 1.6 s);
  // one that passes as planned but fails when the swipe comes a frame off scores half of that.
  EXPECT_GT(planner.lastExpected(), -800.0f) << "it found the way through rather than a later death";
  EXPECT_FALSE(planner.follow(s, Plan{{0.0f, 0.62f}}, false).dies);
  EXPECT_TRUE(planner.follow(s, Plan{{0.0f, 0.48f}}, false).dies) << "the latest second jump it usually tries";
}

TEST(AutoplayPlanner, LooksHarderBeforeItAcceptsAHit) {
  // A long low hurting strip just ahead: every timing it usually tries comes down on it (the hit
  // would not end the run), only a jump now with a late second jump clears it.
  Planner planner;
  Sight s = stretch({}, 95.0f);
  s.hazards.push_back(box(0.95f, kGround, 6.4f, 0.3f));
  ASSERT_EQ(planner.follow(s, Plan{{0.0f, 0.58f}}, false).hazardsHit, 0);
  ASSERT_EQ(planner.follow(s, Plan{{0.0f, 0.48f}}, false).hazardsHit, 1) << "the latest second jump it usually tries";
  EXPECT_EQ(planner.decide(s, false), Swipe::Up);
  EXPECT_GT(planner.lastExpected(), -40.0f) << "it found the way over rather than take the hit";
}

TEST(AutoplayWatch, TellsTheSecondJumpByTheTakeOffItsSwipeProduced) {
  // Looks every second frame: the runner's vertical speed before and after a swipe up.
  struct Case {
    const char* what;
    bool secondBefore;
    std::vector<float> rises;  // one per look after the swipe
    bool secondAfter;
    float health = 95.0f;
    float hurtFor = 0.0f;
  };
  const std::vector<float> falling{-2.0f, -3.4f, -4.8f, -6.2f, -7.6f, -9.0f, -10.4f};
  const Case cases[] = {
      {"a jump from the ground leaves a second jump", false, {0.0f, 13.76f, 12.3f}, true},
      {"the boosted jump too", false, {0.0f, 16.2f}, true},
      // The look saw ground under the feet, but the game had the runner in the air already.
      {"a swipe the game took as the second jump spends it", true, {0.0f, 10.16f, 8.7f}, false},
      {"a second jump while still rising spends it", true, {9.6f, 10.16f}, false},
      {"a second jump first seen two steps on", true, {5.3f, 9.32f}, false},
      {"a refused swipe with health to spare: none was left", true, falling, false},
      {"a swipe refused for want of health tells nothing", true, falling, true, 58.0f},
      {"a swipe refused during the hurt flash tells nothing", true, falling, true, 95.0f, 0.3f},
      {"the hurt hop is no take-off", true, {0.0f, 8.16f, 6.8f, 5.4f, 4.0f, 2.6f}, true, 95.0f, 0.3f},
  };
  for (const Case& c : cases) {
    app::autoplay::Watch watch;
    Sight s = stretch({}, c.health);
    std::int64_t frame = 100;
    // Until the swipe: a first take-off sets what is in hand.
    watch.learn(s, frame);
    if (c.secondBefore) {
      watch.swipedUp(frame, s.runner);
      s.runner.velocity.y = 13.76f;
      watch.learn(s, frame += 2);
      s.runner.velocity.y = 0.0f;
      watch.learn(s, frame += 30);
    }
    ASSERT_EQ(watch.secondJumpLeft(), c.secondBefore) << c.what;
    s.runner.hurtFor = c.hurtFor;
    watch.swipedUp(frame, s.runner);
    for (float vy : c.rises) {
      s.runner.velocity.y = vy;
      watch.learn(s, frame += 2);
    }
    EXPECT_EQ(watch.secondJumpLeft(), c.secondAfter) << c.what;
  }
}

TEST(AutoplayWatch, LearnsTheDrainFromTheBarAndKeepsTheTopLastStoodOn) {
  app::autoplay::Watch watch;
  Sight s = stretch({}, 95.0f);
  s.runner.onBase = true;
  // The bar falls 2.25 a second, redrawn every eleventh frame; the player looks every second.
  for (std::int64_t frame = 0; frame < 600; frame += 2) {
    s.runner.health = 95.0f - 2.25f * static_cast<float>(frame - frame % 11) / 60.0f;
    watch.learn(s, frame);
  }
  EXPECT_NEAR(watch.drainPerSecond(), 2.25f, 0.2f);
  EXPECT_NEAR(s.runner.drainPerSecond, watch.drainPerSecond(), 1e-6f);
  s.runner.grounded = false;
  s.runner.onBase = false;
  watch.learn(s, 602);
  EXPECT_TRUE(s.runner.onBase) << "in the air the runner last stood on the base";
}

}  // namespace
