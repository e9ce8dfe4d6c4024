/*
 * Checks the clock and the random numbers that play depends on. A counting behaviour shows how
 * many fixed steps fit into the game time of the frames, at full, half and zero speed and after a
 * stall. The random tests seed first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class StepCounter : public Behaviour {
 public:
  int steps = 0;
  float stepDelta = 0.0f;

 protected:
  void fixedUpdate() override {
    ++steps;
    // Within a fixed step this reads the length of the step, not of the frame.
    stepDelta = Time::deltaTime();
  }
};

using TimeTest = testing_support::EngineTest;

}  // namespace

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  auto& counter = object("c").addComponent<StepCounter>();
  frames(60);  // one second at 60 frames per second
  // One second divided by steps of 0.02 s gives 50, so some of the 60 frames have no step.
  EXPECT_EQ(counter.steps, 50);
  EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
  EXPECT_EQ(engine.time().frameCount, 60);
  EXPECT_NEAR(engine.time().time, 1.0, 1e-9);
  EXPECT_NEAR(engine.time().fixedTime, 1.0, 1e-6);
}

TEST_F(TimeTest, NoFixedStepsAtTimeScaleZeroWhileRealTimeFlows) {
  auto& counter = object("c").addComponent<StepCounter>();
  engine.time().timeScale = 0.0f;
  frames(120);
  EXPECT_EQ(counter.steps, 0);
  EXPECT_EQ(engine.time().deltaTime, 0.0f);
  // 120 frames of 1/60 s are two real seconds, although game time stays at zero.
  EXPECT_NEAR(engine.time().realtimeSinceStartup, 2.0, 1e-9);
  EXPECT_EQ(engine.time().time, 0.0);
}

TEST_F(TimeTest, CatchUpIsBoundedAndFrameTimeCapped) {
  auto& counter = object("c").addComponent<StepCounter>();
  frames(1);
  int before = counter.steps;
  engine.frame(5.0);  // a long stall
  // The 5 s are cut to a third of a second before steps are worked out, and the number of steps
  // has its own limit on top.
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 3.0f);
  EXPECT_LE(counter.steps - before, engine.time().maxFixedStepsPerFrame);
  EXPECT_GT(counter.steps - before, 0);
}

TEST_F(TimeTest, HalfSpeedHalvesGameTime) {
  auto& counter = object("c").addComponent<StepCounter>();
  engine.time().timeScale = 0.5f;
  frames(60);
  // 60 frames at half speed are 0.5 s of game time, and 0.5 / 0.02 = 25.
  EXPECT_EQ(counter.steps, 25);
  EXPECT_NEAR(engine.time().time, 0.5, 1e-6);
}

TEST(RandomTest, IntegerDrawExcludesTheTopAndFloatDrawIncludesBothEnds) {
  Random::seed(7);
  // 2000 draws from six values make missing either end practically impossible, so both flags show
  // that 0 and 5 can come up.
  bool sawZero = false, sawFive = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(0, 6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    sawZero |= v == 0;
    sawFive |= v == 5;
    float f = Random::range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawZero && sawFive);
  // An empty range gives back its lower end.
  EXPECT_EQ(Random::range(3, 3), 3);
}

TEST(RandomTest, SameSeedSameSequence) {
  Random::seed(42);
  int a = Random::range(0, 1000000);
  float b = Random::value();
  // Seeding again restarts the sequence; the draws below must follow in the same order as the
  // first time.
  Random::seed(42);
  EXPECT_EQ(Random::range(0, 1000000), a);
  EXPECT_EQ(Random::value(), b);
}
