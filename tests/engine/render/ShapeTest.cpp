/*
 * Checks that a shape's bounds stay right after its outlines change. Each case starts from a fresh
 * 2 x 1 rectangle centred on the origin, applies one change and compares the new bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Shape.h"

namespace {

using engine::Rect;
using engine::Shape;

// Bounds are kept once asked: every change of the outlines must show in them.
TEST(ShapeTest, BoundsFollowEveryChangeOfTheOutlines) {
  struct Case {
    std::string change;
    std::function<void(Shape&)> apply;
    Rect expected;
  };
  const Case cases[] = {
      {"translate", [](Shape& s) { s.translate({3, 1}); }, {2, 0.5f, 2, 1}},
      {"rotate", [](Shape& s) { s.rotate(90.0f); }, {-0.5f, -1, 1, 2}},
      {"scale", [](Shape& s) { s.scale({2, -3}); }, {-2, -1.5f, 4, 3}},
      {"append", [](Shape& s) { s.append(Shape::rect(1, 1).translate({5, 0})); }, {-1, -0.5f, 6.5f, 1}},
      {"colours only", [](Shape& s) { s.fill({1, 0, 0, 1}).gradient({0, 0, 0, 1}, {1, 1, 1, 1}); }, {-1, -0.5f, 2, 1}},
  };
  // The negative scale mirrors y, yet the height comes out as a positive 3. Append joins -1 .. 1
  // with 4.5 .. 5.5, giving a width of 6.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Shape shape = Shape::rect(2, 1);
    // This first query makes the shape keep its bounds; without it a stale value could not show up
    // below.
    ASSERT_FLOAT_EQ(shape.bounds().width, 2.0f);
    c.apply(shape);
    const Rect r = shape.bounds();
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-5f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-5f);
  }
}

}  // namespace
