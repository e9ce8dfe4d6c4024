#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;

class TransformTest : public testing_support::EngineTest {
 protected:
  /// What a cache of a pose looks at.
  struct Seen {
    unsigned version;
    std::uint64_t stamp;
  };
  static Seen seen(const Transform& t) { return {t.version(), t.poseStamp()}; }
  static void expectChanged(const Seen& before, const Transform& t) {
    EXPECT_NE(before.version, t.version());
    EXPECT_GT(t.poseStamp(), before.stamp);
  }
  static void expectAt(const Transform& t, Vec2 at) {
    EXPECT_NEAR(t.position().x, at.x, 1e-4f);
    EXPECT_NEAR(t.position().y, at.y, 1e-4f);
  }
};

TEST_F(TransformTest, AChangeAnywhereAboveReachesTheWorldPoseVersionAndStamp) {
  GameObject& root = object("root");
  GameObject& middle = object("middle", &root);
  GameObject& leaf = object("leaf", &middle);  // made under a parent: follows it from the start
  root.transform().setLocalPosition({10, 0});
  middle.transform().setLocalRotation(90.0f);
  leaf.transform().setLocalPosition({2, 0});
  expectAt(leaf.transform(), {10, 2});
  EXPECT_FLOAT_EQ(leaf.transform().rotation(), 90.0f);

  Seen before = seen(leaf.transform());
  root.transform().setLocalScale({3, 3});
  expectChanged(before, leaf.transform());
  expectAt(leaf.transform(), {10, 6});
  EXPECT_FLOAT_EQ(leaf.transform().lossyScale().x, 3.0f);

  const unsigned rootTree = root.transform().treeVersion();
  leaf.transform().setLocalPosition({1, 0});
  EXPECT_NE(root.transform().treeVersion(), rootTree) << "a change below reaches the top";
}

TEST_F(TransformTest, AReparentedObjectFollowsItsNewParentOnly) {
  GameObject& oldParent = object("old");
  GameObject& newParent = object("new");
  oldParent.transform().setPosition({5, 0});
  newParent.transform().setPosition({-5, 0});
  newParent.transform().setFlip(true, false);
  GameObject& child = object("child", &oldParent);
  GameObject& grandchild = object("grandchild", &child);
  child.transform().setLocalPosition({1, 0});

  struct Move {
    GameObject* to;
    bool keepWorldPose;
    Vec2 expected;  // the grandchild's world position just after
  };
  const Move moves[] = {
      {&newParent, true, {6, 0}},    // keeps its place under the mirrored parent
      {nullptr, true, {6, 0}},       // to the root
      {&oldParent, false, {11, 0}},   // local x 6 kept, under the parent at 5
      {&newParent, false, {-11, 0}},  // local x 6 kept, under the mirrored parent at -5
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.to ? m.to->name() : "root");
    Seen before = seen(grandchild.transform());
    child.setParent(m.to, m.keepWorldPose);
    EXPECT_GT(grandchild.transform().poseStamp(), before.stamp);
    expectAt(grandchild.transform(), m.expected);

    // A former parent's move no longer reaches it; the new one's does.
    GameObject& other = m.to == &oldParent ? newParent : oldParent;
    before = seen(grandchild.transform());
    other.transform().translate({100, 0});
    EXPECT_EQ(grandchild.transform().poseStamp(), before.stamp);
    EXPECT_EQ(grandchild.transform().version(), before.version);
    expectAt(grandchild.transform(), m.expected);
    other.transform().translate({-100, 0});
    if (m.to) {
      m.to->transform().translate({0, 1});
      expectChanged(before, grandchild.transform());
      expectAt(grandchild.transform(), m.expected + Vec2{0, 1});
      m.to->transform().translate({0, -1});
    }
  }
}

/// The bounds as the four corners' minimum and maximum: what play was tuned with.
engine::Rect cornerBounds(const engine::Affine& m, const engine::Rect& r) {
  const Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}),
                           m.apply({r.x, r.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(AffineBounds, AreTheCornersOwnNumbersForAnyTurnMirrorAndScale) {
  // Exactly the same floats, not merely close: visibility edges decide when things appear.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> any(-50.0f, 50.0f), size(0.0f, 20.0f), turn(0.0f, 360.0f);
  const float scales[] = {1.0f, -1.0f, 0.3f, 7.5f, 0.0f};
  for (int i = 0; i < 4000; ++i) {
    const float r = turn(random) * engine::kDegToRad;
    const float sx = scales[i % 5] * (i % 3 == 0 ? 1.0f : size(random)), sy = scales[(i / 5) % 5];
    const float tx = any(random), ty = any(random);
    engine::Affine m{std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy, std::cos(r) * sy, tx, ty};
    if (i % 7 == 0) m = {1, 0, 0, 1, tx, ty};  // straight, as most sprites stand
    const engine::Rect local{any(random), any(random), size(random), size(random)};
    const engine::Rect got = m.boundsOf(local), want = cornerBounds(m, local);
    ASSERT_EQ(got.x, want.x) << i;
    ASSERT_EQ(got.y, want.y) << i;
    ASSERT_EQ(got.width, want.width) << i;
    ASSERT_EQ(got.height, want.height) << i;
  }
}

}  // namespace
