/*
 * Checks that triangulation covers an outline exactly, whatever its winding, dents, repeated
 * points or straight runs. The result is a flat list of indices into the given outline, three per
 * triangle. Each triangle is checked for its turning direction and for lying inside, and their
 * summed area is compared with that of the outline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Triangulate.h"

namespace {

using engine::Vec2;

// Twice the signed area: positive when a, b, c run counter-clockwise, 0 when they lie on a line.
float triangleArea2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Even-odd point-in-polygon test.
bool inside(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // Counts the edges crossed by a ray going right from p. The first test skips horizontal edges,
    // which keeps the divisor from being 0, and its one-sided comparison counts a corner shared by
    // two edges correctly. In the L shape, (0.5, 2) crosses only the edge at x 1 and is inside;
    // (2, 2) crosses none.
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  }
  return in;
}

struct Case {
  const char* name;
  std::vector<Vec2> outline;
};

std::vector<Case> cases() {
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    float a = static_cast<float>(i) * engine::kPi / 5.0f;
    float r = i % 2 == 0 ? 2.0f : 0.8f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // The same points in reverse order: the triangles must still come out counter-clockwise.
  std::vector<Vec2> clockwiseStar(star.rbegin(), star.rend());
  std::vector<Vec2> ellipse;
  for (int i = 0; i < 48; ++i) {
    float a = static_cast<float>(i) * engine::kPi / 24.0f;
    ellipse.push_back({3.0f * std::cos(a), 1.2f * std::sin(a)});
  }
  std::vector<Vec2> clockwiseEllipse(ellipse.rbegin(), ellipse.rend());
  return {
      {"ellipse", ellipse},
      {"clockwise ellipse", clockwiseEllipse},
      {"box with collinear runs and repeats", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 1}, {0, 0}}},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"star", star},
      {"clockwise star", clockwiseStar},
      {"hill with collinear run and repeat",
       {{-4, -1}, {4, -1}, {4, 0.5f}, {2, 2}, {0, 0.2f}, {-1, 0.2f}, {-1, 0.2f}, {-2, 0.2f}, {-3, 1.5f}, {-4, 0.5f}}},
  };
}

TEST(TriangulateTest, ConvexAndConcaveOutlinesAreCoveredExactlyByInsideTriangles) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto tris = engine::triangulate(c.outline);
    ASSERT_EQ(tris.size() % 3, 0u);
    ASSERT_FALSE(tris.empty());
    float covered = 0.0f;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
      Vec2 a = c.outline[tris[t]], b = c.outline[tris[t + 1]], d = c.outline[tris[t + 2]];
      float area2 = triangleArea2(a, b, d);
      EXPECT_GE(area2, 0.0f) << "every triangle counter-clockwise";
      covered += area2;
      // The centre of a nearly flat triangle lies practically on the outline, where the inside
      // test could go either way.
      if (area2 > 1e-4f) {
        Vec2 centroid = (a + b + d) / 3.0f;
        EXPECT_TRUE(inside(c.outline, centroid)) << "triangle " << t / 3 << " pokes outside";
      }
    }
    // Both sides are doubled areas. A gap lowers the sum and an overlap raises it; the L shape,
    // for one, must reach 2 * 5 = 10.
    EXPECT_NEAR(covered, std::fabs(engine::signedArea2(c.outline)), 1e-3f) << "no gaps, no overlaps";
  }
}

TEST(TriangulateTest, DegenerateOutlinesGiveNothingOrStayFlat) {
  EXPECT_TRUE(engine::triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(engine::triangulate(std::vector<Vec2>{{0, 0}, {0, 0}, {0, 0}}).empty());
  // Triangles are allowed here as long as they have no area; fabs keeps opposite signs from
  // cancelling out.
  const std::vector<Vec2> straight{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  auto tris = engine::triangulate(straight);
  float area = 0.0f;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3)
    area += std::fabs(triangleArea2(straight[tris[t]], straight[tris[t + 1]], straight[tris[t + 2]]));
  EXPECT_EQ(area, 0.0f);
}

}  // namespace
