/*
 * Checks how distance sets the run speed, how that speed feeds back into the distance, and how the
 * camera follows. The speed controller reads the level controller's distance, writes the body's
 * horizontal velocity, and stores a share of the speed in distanceAdder. It does so on the first
 * frame and then on frames whose number divides by three, so tests run three frames to be sure of
 * one update.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "game/run/CamScript.h"
#include "game/run/charVelocityController.h"

namespace run_test {
namespace {

/// A floating body (no gravity, nothing to touch) with the run-speed controller, and a level
/// controller whose distance is frozen so the speed stays put.
class RunSpeed : public RunTest {
 protected:
  // These stay null until build() runs, so each test that uses them calls it first.
  engine::Rigidbody* body = nullptr;
  charVelocityController* speed = nullptr;
  mainfile* controller = nullptr;

  void build(float distance) {
    controller = &levelController(distance, mainfile::levelAt(distance));
    // Marking the run as failed stops the distance from growing, which would otherwise shift the
    // expected speed from step to step.
    controller->levelfailed = true;
    engine::GameObject& runner = object("CHARACTER");
    body = &runner.addComponent<engine::Rigidbody>();
    body->setGravityScale(0.0f);
    speed = &runner.addComponent<charVelocityController>();
  }
};

struct SpeedAt {
  float distance;
  float speed;
};

class RunSpeedTable : public RunSpeed, public ::testing::WithParamInterface<SpeedAt> {};

TEST_P(RunSpeedTable, TheFirstFrameSetsTheSpeedFromTheDistance) {
  build(GetParam().distance);
  frames(1);
  EXPECT_NEAR(body->velocity().x, GetParam().speed, 1e-4f);
  EXPECT_NEAR(controller->distanceAdder, GetParam().speed / 20000.0f, 1e-8f);
  EXPECT_EQ(charVelocityController::instance.get(), speed);
}

// The values follow 6.4 + 0.05 * distance: 12.5 adds 0.625 and gives 7.025, and 100 adds 5 and
// gives 11.4.
INSTANTIATE_TEST_SUITE_P(Distances, RunSpeedTable,
                         ::testing::Values(SpeedAt{0.0f, 6.4f}, SpeedAt{12.5f, 7.025f}, SpeedAt{100.0f, 11.4f}));

TEST_F(RunSpeed, OnlyEveryThirdFrameTouchesTheHorizontalSpeed) {
  build(0.0f);
  frames(3);
  for (int i = 0; i < 9; ++i) {
    // The speed is spoiled before every frame, so a 1.0 that survives shows that the frame left it
    // alone. Three of the nine frames restore 6.4.
    body->setVelocity({1.0f, 0.0f});
    frames(1);
    const bool recomputed = engine.time().frameCount % 3 == 0;
    EXPECT_NEAR(body->velocity().x, recomputed ? 6.4f : 1.0f, 1e-4f) << "frame " << engine.time().frameCount;
  }
}

TEST_F(RunSpeed, TheSpeedRunBonusTakesHoldWithinThreeFramesAndFeedsTheDistance) {
  build(12.5f);
  frames(3);
  speed->velocityValinc = true;
  speed->velocityVal = 2.5f;
  frames(3);
  // The bonus is added to the distance-based speed: 7.025 + 2.5 = 9.525. Three consecutive frames
  // always include one divisible by three.
  EXPECT_NEAR(body->velocity().x, 9.525f, 1e-4f);
  EXPECT_NEAR(controller->distanceAdder, 9.525f / 20000.0f, 1e-8f);

  speed->velocityVal = 0.0f;
  speed->velocityValinc = false;
  frames(3);
  EXPECT_NEAR(body->velocity().x, 7.025f, 1e-4f);
  EXPECT_NEAR(controller->distanceAdder, 7.025f / 20000.0f, 1e-8f);
}

TEST_F(RunSpeed, AJumpsVerticalSpeedSurvivesEveryRecomputation) {
  build(0.0f);
  frames(1);
  body->setVelocity({6.4f, 9.0f});
  frames(7);  // two recomputations, no gravity
  // The update rewrites the whole velocity vector's x, so y has to be carried over; losing it
  // would cut a jump short in the air.
  EXPECT_NEAR(body->velocity().y, 9.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 6.4f, 1e-4f);
}

TEST_F(RunSpeed, TheCameraKeepsTheCharacterTwoAndAHalfLeftOfCentre) {
  engine::GameObject& runner = object("CHARACTER");
  runner.transform().setPosition({3.0f, -1.0f});
  engine::GameObject& camera = object("Main Camera");
  camera.transform().setPosition({0.0f, 0.7f});
  camera.addComponent<CamScript>().player.reset(&runner);
  frames(1);
  EXPECT_FLOAT_EQ(camera.transform().position().x, 5.5f);
  EXPECT_FLOAT_EQ(camera.transform().position().y, 0.7f) << "height untouched";

  // A leap of 37 units is matched within one frame, so the camera follows without smoothing. The
  // runner's height changes too, to show that it is ignored.
  runner.transform().setPosition({40.0f, 3.0f});
  frames(1);
  EXPECT_FLOAT_EQ(camera.transform().position().x, 42.5f);
  EXPECT_FLOAT_EQ(camera.transform().position().y, 0.7f);
}

}  // namespace
}  // namespace run_test
