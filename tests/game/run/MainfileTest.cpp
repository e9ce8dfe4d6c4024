/*
 * Checks how the level controller turns distance into levels, raises level events, freezes a
 * failed run, switches to the climax and sets the health drain. Each test sets up the controller
 * before its first frame, because start-up work happens there and overwrites some fields. After
 * that the tests write distance directly and run frames to see what follows. templevel holds the
 * level last announced, and levelpassed stays set until someone clears it. The drain, the break
 * hook and the saved player data are static, so tests set them explicitly where they matter.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"

namespace run_test {
namespace {

using Mainfile = RunTest;

struct Boundary {
  float distance;
  int level;
};

class MainfileLevels : public RunTest, public ::testing::WithParamInterface<Boundary> {};

TEST_P(MainfileLevels, LevelIsTheDistanceOverTwelveAndAHalfTruncated) {
  mainfile& controller = levelController(GetParam().distance, 0);
  frames(1);  // the first frame has no fixed step yet, so the distance is still the scene's
  EXPECT_EQ(controller.level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, MainfileLevels,
                         ::testing::Values(Boundary{0.0f, 0}, Boundary{12.49f, 0}, Boundary{12.5f, 1},
                                           Boundary{37.5f, 3}, Boundary{100.0f, 8}));

TEST_F(Mainfile, StartClaimsTheRunAndRecordsTheLevelForRestart) {
  // The saved level starts at 0, and levelpassed and distanceAdder are given stale values, so each
  // check below can only hold if start-up really wrote the field.
  playerinfo::data.level = 0;
  mainfile& controller = levelController(40.0f, 3);
  controller.levelpassed = true;
  controller.distanceAdder = 5.0f;
  frames(1);
  EXPECT_EQ(mainfile::MainFile.get(), &controller);
  EXPECT_EQ(playerinfo::data.level, 3);
  EXPECT_TRUE(controller.upgradelevel);
  EXPECT_FALSE(controller.levelpassed);
  EXPECT_EQ(controller.distanceAdder, 0.0f);
  EXPECT_TRUE(engine.keepScreenAwake());
}

TEST_F(Mainfile, ALevelThreeSceneRaisesNothingUntilFifty) {
  mainfile& controller = levelController(37.5f, 3);
  frames(2);
  // Thirty frames hold 25 fixed steps of 0.0011 each, so the distance ends at 49.9775, just short
  // of the boundary at 50.
  controller.distance = 49.95f;  // 25 fixed steps add 0.0275
  frames(30);
  EXPECT_FALSE(controller.levelpassed);
  EXPECT_EQ(controller.templevel, 3);

  controller.distance = 50.0f;
  frames(1);
  EXPECT_TRUE(controller.levelpassed);
  EXPECT_EQ(controller.templevel, 4);
}

TEST_F(Mainfile, AHeldBackBoundaryFiresOnceWhenReleasedEvenIfTwoWereCrossed) {
  mainfile& controller = levelController(24.9f, 1);
  controller.templevel = 1;
  frames(1);
  controller.upgradelevel = false;  // a cliff stretch is being laid across the boundary at 25
  // 26 / 12.5 gives level 2 while templevel is 1, so an event is due but must wait while
  // upgradelevel is false.
  controller.distance = 26.0f;
  frames(10);
  EXPECT_FALSE(controller.levelpassed);

  controller.upgradelevel = true;
  frames(1);
  EXPECT_TRUE(controller.levelpassed);
  EXPECT_EQ(controller.templevel, 2);

  controller.levelpassed = false;  // the HUD consumes the event
  controller.upgradelevel = false;
  controller.distance = 50.5f;  // two boundaries, 37.5 and 50
  frames(5);
  controller.upgradelevel = true;
  frames(5);
  EXPECT_TRUE(controller.levelpassed);
  // 50.5 / 12.5 is 4.04, so templevel goes from 2 to 4 in a single event and level 3 is never
  // announced separately.
  EXPECT_EQ(controller.templevel, 4) << "straight to the current level";
}

TEST_F(Mainfile, DistanceGrowsEveryFixedStepAndFreezesWhileTheRunIsFailed) {
  mainfile& controller = levelController(1.0f, 0);
  frames(1);
  // Set after the first frame because start-up zeroes it. No speed controller exists here to
  // overwrite it, so each step adds 0.0009 + 0.0011 = 0.002, or 0.1 over 50 steps.
  controller.distanceAdder = 0.0009f;
  const float before = controller.distance;
  frames(60);  // exactly 50 fixed steps in one second
  EXPECT_NEAR(controller.distance - before, 50 * (0.0009f + 0.0011f), 1e-4f);

  controller.levelfailed = true;
  const float frozen = controller.distance;
  frames(120);
  // Exact equality, since a failed run must add nothing at all, not merely very little.
  EXPECT_EQ(controller.distance, frozen);

  controller.levelfailed = false;
  frames(60);
  EXPECT_NEAR(controller.distance - frozen, 50 * 0.002f, 1e-4f) << "grows again from the same value";
}

class ClimaxSwitch : public RunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ClimaxSwitch, LevelEightIsReachedOnce) {
  const bool withClimax = GetParam();
  int breaks = 0;
  mainfile::breakProgram = [&] { ++breaks; };
  // 99.9 / 12.5 is just under 8, so the scene starts on level 7 and the later write of 100 crosses
  // exactly one boundary.
  mainfile& controller = levelController(99.9f, 7);
  engine::GameObject& sdf = object("level scenery");
  controller.sdf.reset(&sdf);
  engine::GameObject* climax = nullptr;
  if (withClimax) {
    climax = &object("climax");
    climax->setActive(false);
    controller.climaxControl.reset(climax);
  }
  frames(1);
  controller.distance = 100.0f;
  frames(1);
  EXPECT_TRUE(controller.levelpassed);
  EXPECT_FALSE(controller.sdf) << "destroyed at the end of the frame";
  EXPECT_EQ(breaks, 1);
  if (climax) {
    EXPECT_TRUE(climax->activeSelf());
  }

  // Every trace of the first event is wiped while the distance stays past 100, so a second firing
  // would show up in the following 200 frames.
  controller.levelpassed = false;
  if (climax) climax->setActive(false);
  frames(200);
  EXPECT_FALSE(controller.levelpassed);
  EXPECT_EQ(breaks, 1);
  if (climax) {
    EXPECT_FALSE(climax->activeSelf()) << "not activated a second time";
  }
  // The hook is static and captures a local counter by reference, so it must be cleared before
  // that counter goes out of scope.
  mainfile::breakProgram = nullptr;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutClimax, ClimaxSwitch, ::testing::Bool());

struct Friction {
  int level;
  float perStep;
};

class RunFriction : public RunTest, public ::testing::WithParamInterface<Friction> {};

TEST_P(RunFriction, TheLevelSetsTheHealthDrainOnceAtStart) {
  charscript::runFriction = 0.5f;  // what an earlier scene left
  // The distance is derived from the level so that both agree: level 3 starts at 37.5, and level
  // -1 at -12.5.
  mainfile& controller = levelController(static_cast<float>(GetParam().level) * 12.5f, GetParam().level);
  frames(1);
  EXPECT_FLOAT_EQ(charscript::runFriction, GetParam().perStep);

  controller.distance += 12.5f;  // the next level within the same scene does not change it
  frames(2);
  EXPECT_FLOAT_EQ(charscript::runFriction, GetParam().perStep);
}

// Neighbouring levels share a value: 2 and 3, 4 and 5, 6 and 7, and -1 goes with 0. Levels 8 and 9
// expect 0.5, which is also the value the test stores beforehand.
INSTANTIATE_TEST_SUITE_P(Table, RunFriction,
                         ::testing::Values(Friction{-1, 0.029f}, Friction{0, 0.029f}, Friction{1, 0.032f},
                                           Friction{2, 0.036f}, Friction{3, 0.036f}, Friction{4, 0.040f},
                                           Friction{5, 0.040f}, Friction{6, 0.045f}, Friction{7, 0.045f},
                                           Friction{8, 0.5f}, Friction{9, 0.5f}));

}  // namespace
}  // namespace run_test
