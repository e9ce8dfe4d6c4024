// The probe-line memo: it may answer "covered" from the collider found last only while that
// collider surely lies across the line; every other case goes back to a real cast.
#include "game/world/CoverMemo.h"

#include "engine/physics/CircleCollider.h"
#include "game/world/WorldFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

TEST(SegmentMeetsRect, ClipsAgainstBothSlabs) {
  // The line is inside the rectangle only where its x and y spans overlap. For the slant past the
  // corner, y leaves the top about 0.05 of the way along, but x enters only at about 0.83, so they
  // never meet.
  const Rect r{0.0f, 0.0f, 2.0f, 1.0f};
  struct Case {
    Vec2 a, b;
    bool meets;
    const char* what;
  } cases[] = {
      {{1.0f, 3.0f}, {1.0f, -3.0f}, true, "straight down through it"},
      {{1.0f, 3.0f}, {1.0f, 2.0f}, false, "stops above it"},
      {{3.0f, 3.0f}, {3.0f, -3.0f}, false, "beside it"},
      {{2.0f, 3.0f}, {2.0f, -3.0f}, true, "along its edge"},
      {{1.0f, 0.5f}, {1.0f, 0.5f}, true, "a point inside"},
      {{5.0f, 0.5f}, {5.0f, 0.5f}, false, "a point outside"},
      {{-1.0f, 0.5f}, {0.5f, 0.8f}, true, "slanting in over a side"},
      {{-1.0f, 0.9f}, {0.2f, 3.0f}, false, "slanting past a corner"},
  };
  for (const Case& c : cases) EXPECT_EQ(worldstream::segmentMeetsRect(c.a, c.b, r), c.meets) << c.what;
}

class CoverMemoTest : public world_test::WorldTest {
 protected:
  static constexpr int kLayer = 15;
  worldstream::CoverMemo memo;
  /// The line from (x, 2) straight down to (x, -2).
  bool coveredAt(float x) { return memo.covered({x, 2.0f}, {x, -2.0f}, kLayer); }
};

TEST_F(CoverMemoTest, FollowsTheRememberedColliderWhereverItGoes) {
  // Two units wide around x = 0, the box reaches from -1 to 1: 0.9 is covered and 1.5 is not.
  engine::GameObject& piece = box("piece", kLayer, {0.0f, 0.0f}, {2.0f, 1.0f});
  EXPECT_TRUE(coveredAt(0.5f));
  EXPECT_TRUE(coveredAt(0.9f)) << "still across it";
  EXPECT_FALSE(coveredAt(1.5f)) << "past its end";

  // Covered answers like this one make the memo remember the piece again, so the next change is
  // tested against a remembered collider.
  EXPECT_TRUE(coveredAt(0.0f));
  piece.transform().setPosition({5.0f, 0.0f});
  EXPECT_FALSE(coveredAt(0.0f)) << "moved away after it was remembered";
  piece.transform().setPosition({0.0f, 0.0f});
  EXPECT_TRUE(coveredAt(0.0f));

  // The box now ends at 0.1 on either side, so 0.5 is clear while 0 is still covered.
  piece.getComponent<engine::BoxCollider>()->setSize({0.2f, 1.0f});
  EXPECT_FALSE(coveredAt(0.5f)) << "shrunk under the line";
  EXPECT_TRUE(coveredAt(0.0f));

  piece.setLayer(kLayer + 1);
  EXPECT_FALSE(coveredAt(0.0f)) << "gone to another layer";
  piece.setLayer(kLayer);
  EXPECT_TRUE(coveredAt(0.0f));

  piece.getComponent<engine::BoxCollider>()->setEnabled(false);
  EXPECT_FALSE(coveredAt(0.0f)) << "switched off";
  piece.getComponent<engine::BoxCollider>()->setEnabled(true);
  EXPECT_TRUE(coveredAt(0.0f));

  engine::destroy(piece);
  // The destroy needs a frame to take effect; after that the memo must not answer from the dead
  // collider.
  frames(1);
  EXPECT_FALSE(coveredAt(0.0f)) << "destroyed";
}

TEST_F(CoverMemoTest, TrustsNoBoxThatIsWiderThanItsShape) {
  // A line through the corner of each shape's box but clear of the shape itself.
  engine::GameObject& turned = box("turned", kLayer, {0.0f, 0.0f}, {2.0f, 2.0f});
  // Turned by 45 degrees, the corners lie about 1.41 from the centre along the axes. The short
  // line at y = 1.3 is inside the bounding box but outside the diamond, where |x| + |y| is at most
  // 1.41.
  turned.transform().setRotation(45.0f);
  EXPECT_TRUE(coveredAt(0.0f));
  EXPECT_FALSE(memo.covered({1.0f, 1.3f}, {1.2f, 1.3f}, kLayer)) << "a turned box";
  engine::destroy(turned);
  // The turned box has to be gone, or it could answer for the circle in the next check.
  frames(1);

  engine::GameObject& round = object("round");
  round.setLayer(kLayer);
  round.addComponent<engine::CircleCollider>(1.0f);
  EXPECT_TRUE(memo.covered({0.0f, 2.0f}, {0.0f, -2.0f}, kLayer));
  // Both ends are about 1.38 from the centre, beyond the radius of 1, though still within the
  // circle's bounding box.
  EXPECT_FALSE(memo.covered({-1.0f, 0.95f}, {-0.95f, 1.0f}, kLayer)) << "a circle";
}

}  // namespace
