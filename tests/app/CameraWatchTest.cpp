// The run report's `stuck`: the camera moved less than one unit in five seconds of game time.
#include "app/host/CameraWatch.h"

#include <gtest/gtest.h>

#include "content/climax/ClimaxStagehand.h"
#include "engine/core/Time.h"
#include "game/run/mainfile.h"
#include "support/EngineFixture.h"

namespace {

class CameraWatchTest : public testing_support::EngineTest {
 protected:
  app::CameraWatch watch;
  engine::GameObject* camera = nullptr;

  mainfile* controller = nullptr;

  /// A run under way: the camera and a level controller.
  void SetUp() override {
    camera = &object("Main Camera");
    controller = &object("mainscript", camera).addComponent<mainfile>();
    frames(1);
    controller->setEnabled(false);  // its fields are set by hand here
  }
  /// `seconds` of frames with the camera moving at `speed` units per second.
  void drive(double seconds, float speed) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
      camera->transform().translate({speed / 60.0f, 0.0f});
      engine.frame(kFrame);
      watch.look(engine);
    }
  }
};

TEST_F(CameraWatchTest, StuckOnlyWhenTheCameraCreepsLessThanAUnitInFiveSeconds) {
  struct Case {
    float speed;
    double seconds;
    bool stuck;
  };
  for (Case c : {Case{6.4f, 30.0, false}, Case{0.25f, 30.0, false}, Case{0.15f, 30.0, true}, Case{0.0f, 4.8, false},
                 Case{0.0f, 5.2, true}}) {
    app::CameraWatch fresh;
    watch = fresh;
    drive(c.seconds, c.speed);
    EXPECT_EQ(watch.stuck(), c.stuck) << c.speed << " units/s for " << c.seconds << " s";
  }
}

TEST_F(CameraWatchTest, TimeStandingStillIsNotStuckAndAStopLaterInTheRunStillCounts) {
  drive(3.0, 6.4f);
  engine::Time::setTimeScale(0.0f);
  drive(20.0, 0.0f);
  EXPECT_FALSE(watch.stuck()) << "a panel stops time, not the run";
  engine::Time::setTimeScale(1.0f);
  drive(20.0, 6.4f);
  drive(6.0, 0.0f);
  EXPECT_TRUE(watch.stuck());
}

TEST_F(CameraWatchTest, OnlyARunUnderWayCounts) {
  controller->levelfailed = true;  // the death sequence and the revive window
  drive(8.0, 0.0f);
  controller->levelfailed = false;
  controller->level = 8;  // the closing climax: the camera comes to rest on the closing text
  drive(8.0, 0.0f);
  EXPECT_FALSE(watch.stuck());
  controller->level = 7;
  drive(6.0, 0.0f);
  EXPECT_TRUE(watch.stuck());
}

TEST_F(CameraWatchTest, TheLastLevelsClimaxOnceEnteredIsNoRunUnderWay) {
  // The climax stands at the end of the last level: the camera comes to rest on the closing text
  // while the level controller still runs that level.
  controller->level = 7;
  engine::GameObject& climax = object("climax");
  drive(8.0, 0.0f);
  EXPECT_TRUE(watch.stuck()) << "before the runner enters it, the run goes on";
  app::CameraWatch fresh;
  watch = fresh;
  content::climax::ClimaxStagehand::reached = true;
  drive(8.0, 0.0f);
  EXPECT_FALSE(watch.stuck());
  engine::destroy(climax);
  drive(6.0, 0.0f);
  EXPECT_TRUE(watch.stuck()) << "a run after the climax is watched again";
  content::climax::ClimaxStagehand::reached = false;
}

}  // namespace
