/*
 * Checks the camera's view rectangle, its conversions between world, screen and viewport
 * coordinates, and the choice of the main camera. Each test puts a Camera on an object of the
 * fixture's engine and compares the results with numbers worked out by hand. The screen size is
 * shared static state, so it goes back to 1920 x 1080 when a test ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Vec2;

class CameraTest : public testing_support::EngineTest {
 protected:
  void TearDown() override { engine::Screen::setSize(1920, 1080); }
};

TEST_F(CameraTest, ViewIsTwiceTheSizeHighAndFollowsTheScreenAspect) {
  auto& cam = object("Main Camera").addComponent<Camera>();
  cam.transform().setPosition({10, 2});
  engine::Rect v = cam.viewRect();
  EXPECT_FLOAT_EQ(v.height, 10.0f);
  EXPECT_NEAR(v.width, 10.0f * 16.0f / 9.0f, 1e-4f);
  EXPECT_NEAR(v.center().x, 10.0f, 1e-5f);
  EXPECT_NEAR(v.center().y, 2.0f, 1e-5f);
  // Twice 3.9 gives a height of 7.8, and the square screen makes the width equal to it.
  cam.setOrthographicSize(3.9f);
  engine::Screen::setSize(1000, 1000);
  EXPECT_NEAR(cam.viewRect().width, 7.8f, 1e-4f);
}

TEST_F(CameraTest, WorldAndScreenMapBothWays) {
  engine::Screen::setSize(1280, 720);
  auto& cam = object("Main Camera").addComponent<Camera>();
  cam.transform().setPosition({4, -1});
  const engine::Rect v = cam.viewRect();
  struct Case {
    Vec2 world;
    Vec2 screen;
  } cases[] = {
      {{v.x, v.y}, {0, 0}},
      {{v.xMax(), v.yMax()}, {1280, 720}},
      {{4, -1}, {640, 360}},
      {{4 + v.width / 4, -1 + v.height / 4}, {960, 540}},
  };
  // In the last case a quarter of the view right of and above the centre lands at 640 + 320 = 960
  // and 360 + 180 = 540.
  for (const Case& c : cases) {
    Vec2 s = cam.worldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    Vec2 back = cam.screenToWorld(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
  Vec2 vp = cam.worldToViewport({v.xMax(), v.y});
  EXPECT_NEAR(vp.x, 1.0f, 1e-5f);
  EXPECT_NEAR(vp.y, 0.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheCameraOnMainCameraElseTheFirstOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto& other = object("Minimap").addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &other);
  auto& mainObject = object("Main Camera");
  auto& main = mainObject.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &main);
  mainObject.setActive(false);
  EXPECT_EQ(Camera::main(), &other);
  mainObject.setActive(true);
  EXPECT_EQ(Camera::main(), &main);
  engine.destroy(mainObject);
  // The destroyed object stays until the frame ends, so one must run before the fallback shows.
  frames(1);
  EXPECT_EQ(Camera::main(), &other);
}

}  // namespace
