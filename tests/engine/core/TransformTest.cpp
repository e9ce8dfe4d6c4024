#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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

/// A local matrix worked out from scratch from what the transform tells of itself.
engine::Affine freshLocalMatrix(const Transform& t) {
  const float r = t.localRotation() * engine::kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  const float sx = t.localScale().x * (t.flipX() ? -1.0f : 1.0f);
  const float sy = t.localScale().y * (t.flipY() ? -1.0f : 1.0f);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, t.localPosition().x, t.localPosition().y};
}

/// The world matrix worked out from scratch, in the order play was tuned with: from the object up.
engine::Affine freshWorldMatrix(const GameObject& o) {
  engine::Affine m = freshLocalMatrix(o.transform());
  for (const GameObject* p = o.parent(); p; p = p->parent()) m = freshLocalMatrix(p->transform()) * m;
  return m;
}

void expectSameFloats(const engine::Affine& got, const engine::Affine& want) {
  const float g[] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
  const float w[] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(std::memcmp(&g[i], &w[i], sizeof(float)), 0) << "entry " << i << ": " << g[i] << " vs " << w[i];
}

TEST_F(TransformTest, KeptMatricesAreTheFreshOnesToTheBitAfterEveryKindOfChange) {
  // Every setter, on every level, in a random order, with moves between parents: the local
  // matrix each transform keeps must never fall behind, nor round differently.
  GameObject& root = object("root");
  GameObject& other = object("other");
  GameObject& middle = object("middle", &root);
  GameObject& leaf = object("leaf", &middle);
  GameObject* const all[] = {&root, &other, &middle, &leaf};
  for (GameObject* o : all) expectSameFloats(o->transform().worldMatrix(), freshWorldMatrix(*o));

  std::mt19937 random(11);
  std::uniform_real_distribution<float> any(-20.0f, 20.0f), turn(-400.0f, 400.0f);
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE(step);
    Transform& t = all[step % 4]->transform();
    switch (random() % 9) {
      case 0: t.setLocalPosition({any(random), any(random)}); break;
      case 1: t.setLocalRotation(turn(random)); break;
      case 2: t.setLocalScale({any(random) * 0.2f, random() % 4 == 0 ? 0.0f : any(random) * 0.2f}); break;
      case 3: t.setFlip(random() % 2 == 0, random() % 2 == 0); break;
      case 4: t.setPosition({any(random), any(random)}); break;
      case 5: t.setRotation(turn(random)); break;
      case 6: t.translate({any(random), any(random)}); break;
      case 7: middle.setParent(random() % 2 == 0 ? &other : &root, random() % 2 == 0); break;
      case 8: leaf.setParent(random() % 3 == 0 ? nullptr : &middle, random() % 2 == 0); break;
    }
    for (GameObject* o : all) {
      expectSameFloats(o->transform().worldMatrix(), freshWorldMatrix(*o));
      expectSameFloats(o->transform().localMatrix(), freshLocalMatrix(o->transform()));
    }
    if (testing::Test::HasFailure()) break;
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
