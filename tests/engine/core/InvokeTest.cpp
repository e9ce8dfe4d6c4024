// Delayed and repeating timed calls: they count game time and end with their behaviour.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "support/EngineFixture.h"

namespace {

class Caller : public engine::Behaviour {};

class InvokeTest : public testing_support::EngineTest {
 protected:
  Caller& caller = object("caller").addComponent<Caller>();
};

TEST_F(InvokeTest, DelayedCallRunsOnceAfterItsGameSeconds) {
  int calls = 0;
  caller.invoke([&] { ++calls; }, 0.6f);
  // 0.6 s is 36 frames, so 35 fall just short. The paused 120 add nothing, and two more reach 37,
  // one spare for rounding.
  frames(35);
  EXPECT_EQ(calls, 0);
  engine.time().timeScale = 0.0f;
  frames(120);
  EXPECT_EQ(calls, 0) << "a paused game holds the call back";
  engine.time().timeScale = 1.0f;
  frames(2);
  EXPECT_EQ(calls, 1);
  frames(120);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(caller.runningRoutines(), 0);
}

TEST_F(InvokeTest, RepeatingCallRunsAfterItsDelayThenEveryPeriodUntilItsObjectGoes) {
  int calls = 0;
  caller.invokeRepeating([&] { ++calls; }, 10.0f, 10.0f);
  // Calls fall due at frames 600, 1200, 1800 and 2400. The checks come at 599, 601, 1198, 1202 and
  // 2402, giving 0, 1, 1, 2 and 4.
  frames(599);
  EXPECT_EQ(calls, 0);
  frames(2);
  EXPECT_EQ(calls, 1);
  frames(597);
  EXPECT_EQ(calls, 1);
  frames(4);
  EXPECT_EQ(calls, 2);
  frames(1200);
  EXPECT_EQ(calls, 4);
  engine.destroy(caller.gameObject());
  // Two more periods pass, enough for two calls had the repeat outlived its object.
  frames(1200);
  EXPECT_EQ(calls, 4);
}

}  // namespace
