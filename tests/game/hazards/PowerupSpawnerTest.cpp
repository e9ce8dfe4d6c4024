// The pick-up spawner: its three timers, the order within a frame, what each item gets, and the
// height picker.
#include <gtest/gtest.h>

#include "HazardFixture.h"
#include "game/hazards/powerupinit.h"

namespace hazards_test {
namespace {

using testing_support::LogCapture;
using testing_support::ScopedScriptedRandom;

// Runs a powerupinit placed at x 12 frame by frame and looks at the clones it leaves in the scene.
// Most tests push the three timer fields past their limits by hand, queue the random draws and run
// one very short frame, so the queue has to follow the exact order in which the spawner draws. The
// last tests skip the timers and call calc() directly, with boxes placed under the spawner to
// narrow the heights it may return.
class PowerupSpawnerTest : public HazardTest {
 protected:
  PowerupSpawnerTest() {
    engine::GameObject& host = object("powerUpsInits");
    host.transform().setPosition({12.0f, 0.0f});
    spawner = &host.addComponent<powerupinit>();
    spawner->energyDot = pickupTemplate("energyDots");
    // The index in each name ties an integer draw to its clone: a draw of 4 for the boost must
    // give "boost4(Clone)".
    for (std::size_t i = 0; i < spawner->usualpwrObj.size(); ++i)
      spawner->usualpwrObj[i] = pickupTemplate("boost" + std::to_string(i));
    for (std::size_t i = 0; i < spawner->airHurt.size(); ++i)
      spawner->airHurt[i] = airTemplate("air" + std::to_string(i));
  }

  std::size_t dots() { return roots("energyDots(Clone)").size(); }
  std::size_t boosts() {
    // The template is drawn at random, so clones are counted by prefix; each match adds 1.
    std::size_t n = 0;
    for (const std::string& name : clones()) n += name.starts_with("boost");
    return n;
  }
  std::size_t airHazards() {
    std::size_t n = 0;
    for (const std::string& name : clones()) n += name.starts_with("air");
    return n;
  }

  powerupinit* spawner = nullptr;
};

TEST_F(PowerupSpawnerTest, FreshSpawnerPlacesFirstDotAfterTwoSecondsAirAfterTwentyBoostAfterThirty) {
  // Each pair of waits brackets a limit: 1.9 s is too early and 2.1 s is late enough. Only first
  // placements are checked, because later waits are drawn at random.
  seconds(1.9);
  EXPECT_EQ(dots(), 0u);
  seconds(0.2);
  EXPECT_EQ(dots(), 1u);

  seconds(17.8);  // 19.9 s
  EXPECT_EQ(airHazards(), 0u);
  seconds(0.2);
  EXPECT_EQ(airHazards(), 1u);

  seconds(9.8);  // 29.9 s
  EXPECT_EQ(boosts(), 0u);
  seconds(0.2);
  EXPECT_EQ(boosts(), 1u);
}

TEST_F(PowerupSpawnerTest, TimersThatFireInOneFrameAreHandledDotThenBoostThenAirHazard) {
  // One frame passes before the draws are queued and the timers set, so nothing done at start-up
  // can use up a draw or overwrite a timer.
  frames(1);
  ScopedScriptedRandom random;
  random->setStrict(true);
  spawner->enegryno = 1.5f;
  spawner->usualpwr = 15.5f;
  spawner->obstacleno = 10.5f;
  // dot: timer, height, size, push x, push y; boost: timer, height; air: timer, height.
  random->pushFloats({0.3f, -1.0f, 0.4f, 1.0f, 0.0f, 2.0f, 0.5f, 1.25f, 1.5f});
  // The boost takes 4 and the air hazard 2; the dot has a single template and draws no integer.
  random->pushInts({4, 2});
  engine.frame(0.001);  // no fixed step: the timers stand where they were set

  EXPECT_EQ(clones(), (std::vector<std::string>{"energyDots(Clone)", "boost4(Clone)", "air2(Clone)"}));
  // A timer that fires restarts from its drawn value, not from zero.
  EXPECT_FLOAT_EQ(spawner->enegryno, 0.3f);
  EXPECT_FLOAT_EQ(spawner->usualpwr, 2.0f);
  EXPECT_FLOAT_EQ(spawner->obstacleno, 1.25f);
  EXPECT_FLOAT_EQ(roots("energyDots(Clone)")[0]->transform().position().y, -1.0f);
  EXPECT_FLOAT_EQ(roots("boost4(Clone)")[0]->transform().position().y, 0.5f);
  EXPECT_FLOAT_EQ(roots("air2(Clone)")[0]->transform().position().y, 1.5f);
}

TEST_F(PowerupSpawnerTest, EnergyDotIsSizedValuedAndPushedOnce) {
  frames(1);
  ScopedScriptedRandom random;
  spawner->enegryno = 1.1f;
  random->pushFloats({0.5f, 0.25f, 0.45f, 2.5f, 0.1f});
  engine.frame(0.001);

  engine::GameObject& dot = *roots("energyDots(Clone)").at(0);
  EXPECT_EQ(dot.transform().position(), (engine::Vec2{12.0f, 0.25f}));
  EXPECT_EQ(dot.transform().localScale(), (engine::Vec2{0.45f, 0.45f}));
  // The value sits on the dot's first child, while the scale and the body are on its root.
  EXPECT_EQ(dot.child(0).getComponent<PickupDouble>()->value, 2);

  // One fixed step of the force (2.5, 0.1) x 40 on a body of mass 1: a velocity change of
  // force x 0.02.
  frames(2);
  // For x, 2.5 x 40 x 0.02 = 2.0; for y, 0.1 x 40 x 0.02 = 0.08.
  engine::Vec2 v = dot.getComponent<engine::Rigidbody>()->velocity();
  EXPECT_NEAR(v.x, 2.0f, 1e-4f);
  EXPECT_NEAR(v.y, 0.08f, 1e-4f);
  // A force applied on every step would keep adding 2.0 to the x speed; an unchanged speed shows a
  // single push.
  frames(3);
  EXPECT_NEAR(dot.getComponent<engine::Rigidbody>()->velocity().x, 2.0f, 1e-4f);
}

TEST_F(PowerupSpawnerTest, BoostIsScaledAndAirHazardPlaysItsSound) {
  frames(1);
  LogCapture log;
  ScopedScriptedRandom random;
  spawner->usualpwr = 16.0f;
  spawner->obstacleno = 11.0f;
  // The dot timer is left alone, so the first two floats are the boost's timer and height and the
  // last two the air hazard's.
  random->pushFloats({1.0f, 0.0f, 1.0f, 0.0f});
  random->pushInts({10, 4});
  engine.frame(0.001);

  EXPECT_EQ(roots("boost10(Clone)").at(0)->transform().localScale(), (engine::Vec2{0.6f, 0.6f}));
  engine::GameObject& air = *roots("air4(Clone)").at(0);
  auto* sound = air.getComponent<engine::AudioSource>();
  EXPECT_TRUE(sound->enabled());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(log.contains("AIR HURT ENABLED"));
  ASSERT_FALSE(engine.system<engine::AudioSystem>().playLog().empty());
  EXPECT_EQ(engine.system<engine::AudioSystem>().playLog().back().object, "air4(Clone)");
}

TEST_F(PowerupSpawnerTest, DestroyingTheSpawnerObjectEndsEveryStream) {
  // One second is short of the first dot at two, so no clone exists yet; the 40 seconds that
  // follow would cover the first placement of all three streams.
  seconds(1.0);
  engine::destroy(*engine::findObject("powerUpsInits"));
  seconds(40.0);
  EXPECT_TRUE(clones().empty());
}

// The height picker ---------------------------------------------------------------------------

TEST_F(PowerupSpawnerTest, CalcWithNothingBelowReturnsItsFirstDraw) {
  frames(1);
  ScopedScriptedRandom random;
  random->setStrict(true);
  random->pushFloats({-1.5f});
  EXPECT_FLOAT_EQ(spawner->calc(), -1.5f);
  // With nothing below, the band runs from -1.96 to 1.7, and -1.5 lies inside it.
  EXPECT_FLOAT_EQ(spawner->low, -1.96f);
  EXPECT_FLOAT_EQ(spawner->high1, 1.7f);
}

TEST_F(PowerupSpawnerTest, CalcRedrawsUntilAboveTheObstacle) {
  box("rock", content::layer::kObstacles, {12.0f, -1.5f}, {1.0f, 1.0f});  // top at -1
  frames(1);
  ScopedScriptedRandom random;
  random->setStrict(true);
  // -1.2 is under the rock's top at -1 and 1.9 is over the upper limit of 1.7, so 0.4 is the first
  // height accepted.
  random->pushFloats({-1.2f, 1.9f, 0.4f});
  EXPECT_FLOAT_EQ(spawner->calc(), 0.4f);
  EXPECT_NEAR(spawner->low, -1.0f, 1e-4f);
}

TEST_F(PowerupSpawnerTest, CalcKeepsUnderOrAboveARaisedBase) {
  box("base", content::layer::kSecondBase, {12.0f, 0.25f}, {4.0f, 0.5f});  // from 0 to 0.5
  frames(1);
  ScopedScriptedRandom random;
  random->setStrict(true);
  // 0.3 and 0.1 fall inside the base, between high1 and high2; 0.6 clears its top.
  random->pushFloats({0.3f, 0.1f, 0.6f});
  EXPECT_FLOAT_EQ(spawner->calc(), 0.6f);
  EXPECT_NEAR(spawner->high1, 0.0f, 1e-4f);
  EXPECT_NEAR(spawner->high2, 0.5f, 1e-4f);

  // A height below the base's underside at 0 is accepted on the first draw.
  random->pushFloats({-0.5f});
  EXPECT_FLOAT_EQ(spawner->calc(), -0.5f);
}

TEST_F(PowerupSpawnerTest, CalcOverAnObstacleCoveringTheWholeBandEndsAtTheTop) {
  // The wall spans -3 to 3, more than the whole band, so no draw can succeed and calc() has to
  // stop redrawing and return the upper limit.
  box("wall", content::layer::kObstacles, {12.0f, 0.0f}, {1.0f, 6.0f});
  frames(1);
  ScopedScriptedRandom random;
  random->pushFloats({0.0f});
  EXPECT_FLOAT_EQ(spawner->calc(), 1.7f);
}

}  // namespace
}  // namespace hazards_test
