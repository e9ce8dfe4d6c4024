// What carries the world's machinery and scenery along with the view: the rig keeps its offset
// from the camera and its own height; a parallax layer follows its share of the camera's motion.
#include "game/world/ParallaxLayer.h"
#include "game/world/ViewRider.h"
#include "game/world/WorldFixture.h"

namespace {

class ViewMotionTest : public world_test::WorldTest {
 protected:
  ViewMotionTest() { camera = &object("Main Camera"); }
  engine::GameObject* camera = nullptr;
};

TEST_F(ViewMotionTest, ARiderKeepsItsOffsetFromTheCameraButNotItsHeight) {
  engine::GameObject& rig = object("rig");
  rig.transform().setPosition({3.0f, 0.5f});
  rig.addComponent<ViewRider>();
  frames(1);
  camera->transform().setPosition({40.0f, 2.0f});  // ahead, and lifted over a raised base
  frames(1);
  EXPECT_EQ(rig.transform().position(), (engine::Vec2{43.0f, 0.5f}));
}

TEST_F(ViewMotionTest, AParallaxLayerFollowsItsShareOfTheCamerasMotion) {
  engine::GameObject& far = object("far");
  far.transform().setPosition({1.0f, -2.0f});
  far.addComponent<ParallaxLayer>(0.75f);
  engine::GameObject& flat = object("flat");
  auto& flatLayer = flat.addComponent<ParallaxLayer>(0.5f);
  flatLayer.followY = 0.0f;
  frames(1);
  camera->transform().setPosition({8.0f, 4.0f});
  frames(1);
  EXPECT_NEAR(far.transform().position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(far.transform().position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(flat.transform().position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(flat.transform().position().y, 0.0f, 1e-5f);
}

}  // namespace
