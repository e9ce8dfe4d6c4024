// Mile signs: when the spawner plants one, how a sign tilts and labels itself, and how it
// edges off what it was planted on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/hazards/milesstonesInit.h"
#include "game/hazards/signboardScript.h"
#include "game/run/mainfile.h"

namespace hazards_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::ScopedScriptedRandom;

/// A sign: a body that only triggers, a small renderer at its foot, a post, a board and text.
engine::TemplatePtr signTemplate(bool rotate, float postTilt = 0.0f) {
  return engine::makeTemplate("milestone", [rotate, postTilt](GameObject& root) {
    root.setLayer(content::layer::kSigns);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    body.setConstraints(engine::RigidbodyConstraints::FreezeAll);
    root.addComponent<engine::BoxCollider>(Vec2{1.0f, 1.0f}).setTrigger(true);
    root.addComponent<engine::SpriteRenderer>(engine::Shape::rect(1.0f, 1.0f));
    GameObject& leg = root.engine().createObject("leg", &root);
    leg.transform().setLocalRotation(postTilt);
    GameObject& board = root.engine().createObject("body", &root);
    board.transform().setLocalRotation(7.0f);
    auto& text = root.engine().createObject("text", &board).addComponent<engine::TextMesh>("template text");
    auto& sign = root.addComponent<signboardScript>();
    sign.leg.reset(&leg);
    sign.body.reset(&board);
    sign.txt.reset(&text);
    sign.rotateboard = rotate;
  });
}

class MilestoneTest : public HazardTest {
 protected:
  MilestoneTest() {
    engine::Physics::setLayerName(17, "cliffdetect");
    // The view sits far from the signs, so that none comes into view unless a test wants it.
    camera = &object("Main Camera");
    camera->transform().setPosition({-100.0f, 0.0f});
    camera->addComponent<engine::Camera>();
    controller = &object("mainscript", camera).addComponent<mainfile>();
    controller->levelfailed = true;  // the test sets the distance itself
  }

  std::vector<GameObject*> signs() { return roots("milestone(Clone)"); }
  GameObject& plant(const engine::TemplatePtr& tmpl, Vec2 at) { return engine.instantiate(tmpl, at); }
  GameObject& obstacle(Vec2 at, float width, const std::string& tag = "Untagged") {
    GameObject& o = box("obstacle", content::layer::kObstacles, at, {width, 1.0f});
    o.setTag(tag);
    o.getComponent<engine::BoxCollider>()->setTrigger(true);
    return o;
  }

  GameObject* camera = nullptr;
  mainfile* controller = nullptr;
};

TEST_F(MilestoneTest, SignsComeInTheFirstHalfMileAfterEachMultipleOfThreeAndNeverAtOrBelowOneMile) {
  GameObject& host = object("milesstonesInit");
  host.transform().setPosition({20.0f, 4.0f});
  auto& spawner = host.addComponent<milesstonesInit>();
  spawner.milestone = signTemplate(false);
  struct Step {
    float distance;
    std::size_t signs;  ///< planted so far
    int last;           ///< the spawner's last mile
  };
  const std::vector<Step> run{
      {0.0f, 0, 0},  {0.4f, 0, 0},   {1.0f, 0, 0},   {2.99f, 0, 0},  {3.0f, 1, 3},
      {3.2f, 1, 3},  {3.49f, 1, 3},  {3.5f, 1, 3},   {5.9f, 1, 3},   {6.01f, 2, 6},
      {6.3f, 2, 6},  {8.8f, 2, 6},   {9.6f, 2, 6},   // a jump over 9 .. 9.5 plants no sign
      {12.1f, 3, 12}, {12.45f, 3, 12}, {15.2f, 4, 15},
  };
  for (const Step& s : run) {
    controller->distance = s.distance;
    frames(1);
    EXPECT_EQ(signs().size(), s.signs) << "at " << s.distance << " miles";
    EXPECT_EQ(spawner.val, s.last) << "at " << s.distance << " miles";
  }
  ASSERT_EQ(signs().size(), 4u);
  EXPECT_EQ(signs()[0]->getComponent<signboardScript>()->val, 3);
  EXPECT_EQ(signs()[3]->getComponent<signboardScript>()->val, 15);
  EXPECT_EQ(signs()[0]->transform().position(), (Vec2{20.0f, 0.0f})) << "at the spawner's x, on the zero line";
}

TEST_F(MilestoneTest, ARotatingSignStepsForwardTiltsItsBoardAndHalfAsMuchItsPostAndShowsItsMiles) {
  ScopedScriptedRandom random;
  random->pushFloats({12.0f});
  GameObject& sign = plant(signTemplate(true, 4.0f), {5.0f, 0.0f});
  sign.getComponent<signboardScript>()->val = 9;
  frames(1);
  EXPECT_FLOAT_EQ(sign.transform().position().x, 5.1f);
  EXPECT_FLOAT_EQ(sign.findChild("body")->transform().rotation(), 12.0f);
  EXPECT_FLOAT_EQ(sign.findChild("leg")->transform().rotation(), 4.0f + 6.0f);
  EXPECT_EQ(sign.findChild("body")->child(0).getComponent<engine::TextMesh>()->text(), "9 MILES");
}

TEST_F(MilestoneTest, ASignWithoutRotateboardKeepsTheTemplatesTiltTextAndPlace) {
  GameObject& sign = plant(signTemplate(false, 4.0f), {5.0f, 0.0f});
  sign.getComponent<signboardScript>()->val = 9;
  frames(3);
  EXPECT_FLOAT_EQ(sign.transform().position().x, 5.0f);
  EXPECT_FLOAT_EQ(sign.findChild("body")->transform().rotation(), 7.0f);
  EXPECT_FLOAT_EQ(sign.findChild("leg")->transform().rotation(), 4.0f);
  EXPECT_EQ(sign.findChild("body")->child(0).getComponent<engine::TextMesh>()->text(), "template text");
}

TEST_F(MilestoneTest, ASignOnAnObstacleMovesThreeTenthsAStepUntilFreeThenStaysForGood) {
  // Sign 1 wide at 0; obstacle from -0.5 to 1.5: free once the sign's left edge passes 1.5.
  obstacle({0.5f, 0.0f}, 2.0f);
  GameObject& sign = plant(signTemplate(false), {0.0f, 0.0f});
  std::vector<float> xs;
  for (int step = 0; step < 12; ++step) {
    frames(3);  // five fixed steps in three frames of 1/60 s: look at every frame instead
    xs.push_back(sign.transform().position().x);
  }
  const float last = xs.back();
  EXPECT_NEAR(last, 2.1f, 1e-4f) << "seven nudges of 0.3 take the sign clear of the obstacle";
  EXPECT_EQ(sign.getComponent<signboardScript>(), nullptr) << "coming free ends the adjusting";
  for (float x : xs) EXPECT_NEAR(std::fmod(x + 1e-4f, 0.3f), 0.0f, 2e-4f) << "moves in steps of 0.3";
  // Something pushy arriving later no longer moves it.
  obstacle({2.1f, 0.0f}, 1.0f);
  frames(10);
  EXPECT_FLOAT_EQ(sign.transform().position().x, last);
}

TEST_F(MilestoneTest, AirHazardsAndOtherLayersDoNotPushASign) {
  obstacle({0.0f, 0.0f}, 2.0f, "airhurt");
  box("ground", content::layer::kGround, {0.0f, 0.0f}, {3.0f, 1.0f});
  GameObject& sign = plant(signTemplate(false), {0.0f, 0.0f});
  frames(20);
  EXPECT_FLOAT_EQ(sign.transform().position().x, 0.0f);
  EXPECT_NE(sign.getComponent<signboardScript>(), nullptr);
}

TEST_F(MilestoneTest, ASignThatComesIntoViewStopsEvenOnAnObstacle) {
  // The view spans x -8.9 .. 8.9 around the camera; the sign starts just left of it on a long
  // obstacle and is pushed right, into view.
  camera->transform().setPosition({0.0f, 0.0f});
  obstacle({-6.0f, 0.0f}, 12.0f);
  GameObject& sign = plant(signTemplate(false), {-10.0f, 0.0f});
  frames(30);
  const float x = sign.transform().position().x;
  EXPECT_GT(x, -10.0f + 0.3f);
  EXPECT_LT(x, -8.9f + 0.5f + 0.61f) << "stops within a frame's nudges of entering the view";
  EXPECT_EQ(sign.getComponent<signboardScript>(), nullptr);
}

}  // namespace
}  // namespace hazards_test
