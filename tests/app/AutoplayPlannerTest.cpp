// The autoplay player's judgement on small made-up stretches of world.
#include <gtest/gtest.h>

#include "app/host/AutoplayPlanner.h"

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
  EXPECT_TRUE(planner.follow(s, Plan{{0.0f}}, false).dies) << "a jump made too soon comes down in it";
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

}  // namespace
