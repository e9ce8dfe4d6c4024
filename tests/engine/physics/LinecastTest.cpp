#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

using Linecast = PhysicsTest;

TEST_F(Linecast, FirstHitAndAllHitsIncludingAColliderAroundTheStart) {
  box("block", {0, 0}, {2, 2}, 4);
  ball("disc", {5, 0}, 1.0f, 5).getComponent<CircleCollider>()->setTrigger(true);

  struct Case {
    Vec2 start, end;
    LayerMask mask;
    const char* first;  // null: no hit
    float fraction;
    Vec2 normal;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, LayerMask::all(), "block", 0.0f, {-1, 0}},          // starts inside the box
      {{-5, 0}, {10, 0}, LayerMask::all(), "block", 4.0f / 15.0f, {-1, 0}},  // enters it from outside
      {{5, 0}, {10, 0}, LayerMask::all(), "disc", 0.0f, {-1, 0}},          // inside a trigger
      {{0, 0}, {10, 0}, LayerMask::of(5), "disc", 0.4f, {-1, 0}},          // the box is not on the mask
      {{0, 0}, {0, 0}, LayerMask::all(), "block", 0.0f, {0, 0}},           // a line of no length
      {{0, 5}, {10, 5}, LayerMask::all(), nullptr, 0.0f, {}},              // passes above both
      {{0, 0}, {10, 0}, LayerMask::of(6), nullptr, 0.0f, {}},              // nothing on the mask
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.start.x << "," << c.start.y << ") mask " << c.mask.bits);
    auto hit = physics.linecast(c.start, c.end, c.mask);
    if (!c.first) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject()->name(), c.first);
    EXPECT_NEAR(hit->fraction, c.fraction, 1e-4f);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
  }

  auto all = physics.linecastAll({0, 0}, {10, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->name(), "block");
  EXPECT_FLOAT_EQ(all[0].fraction, 0.0f);
  EXPECT_EQ(all[1].gameObject()->name(), "disc");
  EXPECT_NEAR(all[1].point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(all[1].distance, 4.0f, 1e-4f);
}

TEST_F(Linecast, SeesSizeScaleAndPositionChangesAtOnce) {
  GameObject& disc = ball("disc", {5, 0}, 1.0f, 5);
  auto fractionTo = [&] {
    auto hit = physics.linecast({0, 0}, {10, 0});
    return hit ? hit->fraction : -1.0f;
  };
  ASSERT_NEAR(fractionTo(), 0.4f, 1e-4f);
  disc.getComponent<CircleCollider>()->setRadius(2.0f);
  EXPECT_NEAR(fractionTo(), 0.3f, 1e-4f);
  disc.transform().setLocalScale({2, 0.5f});  // a circle grows with the larger scale
  EXPECT_NEAR(fractionTo(), 0.1f, 1e-4f);
  disc.transform().setPosition({8, 0});
  EXPECT_NEAR(fractionTo(), 0.4f, 1e-4f);
  disc.getComponent<CircleCollider>()->setEnabled(false);
  EXPECT_FLOAT_EQ(fractionTo(), -1.0f);
  disc.getComponent<CircleCollider>()->setEnabled(true);
  disc.transform().setPosition({0, 0});
  EXPECT_FLOAT_EQ(fractionTo(), 0.0f);
}

// A cast places only the colliders on its layers; the others are placed by the next cast that
// sees them, even when nothing moved in between, and a collider counts on its new layer at once.
TEST_F(Linecast, EachLayerSeesItsMovesWhateverWasCastBefore) {
  GameObject& a = box("a", {5, 0}, {1, 1}, 3);
  GameObject& b = box("b", {5, 0}, {1, 1}, 4);
  auto firstOn = [&](LayerMask layers) {
    auto hit = physics.linecast({0, 0}, {10, 0}, layers);
    return hit ? hit->gameObject()->name() + " " + std::to_string(hit->fraction).substr(0, 4) : std::string("none");
  };
  steps(1);
  a.transform().setPosition({2, 0});
  b.transform().setPosition({3, 0});
  EXPECT_EQ(firstOn(LayerMask::of(3)), "a 0.15");
  EXPECT_EQ(firstOn(LayerMask::of(4)), "b 0.25") << "moved before the first cast";
  b.setLayer(3);
  b.transform().setPosition({1, 0});
  EXPECT_EQ(firstOn(LayerMask::of(3)), "b 0.05");
  EXPECT_EQ(firstOn(LayerMask::of(4)), "none");
  steps(1);
  a.setLayer(4);
  a.transform().setPosition({6, 0});
  EXPECT_EQ(firstOn(LayerMask::of(4)), "a 0.55");
  EXPECT_EQ(firstOn(LayerMask::of(3)), "b 0.05");

  GameObject& c = box("c", {8, 0}, {1, 1}, 3);  // registered last, then gone: b and a keep their places
  EXPECT_EQ(firstOn(LayerMask::of(3)), "b 0.05");
  engine.destroy(b);
  steps(1);
  c.transform().setPosition({4, 0});
  a.transform().setPosition({2, 0});
  EXPECT_EQ(firstOn(LayerMask::of(3) | LayerMask::of(4)), "a 0.15");
  EXPECT_EQ(firstOn(LayerMask::of(3)), "c 0.35");
  EXPECT_EQ(firstOn(LayerMask::of(4)), "a 0.15");
  engine.destroy(c);
  steps(1);
  EXPECT_EQ(firstOn(LayerMask::of(3)), "none");
}

// The same holds for a body moved by its transform: a cast that cannot see any of its colliders
// leaves it, and one that sees any of them places the whole body.
TEST_F(Linecast, ABodyMovedByItsTransformIsPlacedByTheCastsThatSeeIt) {
  GameObject& k = box("k", {5, 0}, {1, 1}, 4);
  body(k, BodyType::Kinematic);
  box("k child", {6, 0}, {1, 1}, 3, &k);
  auto firstOn = [&](LayerMask layers) {
    auto hit = physics.linecast({0, 0}, {10, 0}, layers);
    return hit ? hit->gameObject()->name() + " " + std::to_string(hit->fraction).substr(0, 4) : std::string("none");
  };
  steps(1);
  k.transform().setPosition({2, 0});
  EXPECT_EQ(firstOn(LayerMask::of(5)), "none");
  EXPECT_EQ(firstOn(LayerMask::of(3)), "k child 0.25");
  EXPECT_EQ(firstOn(LayerMask::of(4)), "k 0.15");
  steps(1);
  k.transform().setPosition({1, 0});
  EXPECT_EQ(firstOn(LayerMask::of(5)), "none");
  EXPECT_EQ(firstOn(LayerMask::of(4)), "k 0.05");
  EXPECT_EQ(firstOn(LayerMask::of(3)), "k child 0.15");
}

TEST_F(Linecast, OverlapQueries) {
  GameObject& parent = object("piece");
  parent.transform().setPosition({3, 0});
  parent.transform().setRotation(90.0f);
  box("plank", {3, 0}, {4, 0.5f}, 2, &parent);  // turned upright by its parent
  ball("coin", {-3, 0}, 0.5f, 7);

  ASSERT_NE(physics.overlapPoint({3, 1.5f}), nullptr);
  EXPECT_EQ(physics.overlapPoint({3, 1.5f})->gameObject().name(), "plank");
  EXPECT_EQ(physics.overlapPoint({4.5f, 0}), nullptr);
  EXPECT_EQ(physics.overlapPoint({3, 1.5f}, LayerMask::of(7)), nullptr);
  EXPECT_EQ(physics.overlapCircleAll({0, 0}, 2.9f).size(), 2u);
  EXPECT_EQ(physics.overlapCircleAll({0, 0}, 2.0f).size(), 0u);
  EXPECT_EQ(physics.overlapCircle({-2, 0}, 0.6f)->gameObject().name(), "coin");
}

}  // namespace
