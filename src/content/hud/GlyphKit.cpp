/*
 * Builds icon parts as point lists that glyph gathers into one polygon sprite. A ring segment is
 * not convex, so it is split into convex quads.
 */
#include "content/hud/GlyphKit.h"

#include <cmath>

namespace content::glyph_kit {

using engine::Color;
using engine::Vec2;

UiSprite glyph(Color color, std::vector<Polygon> parts) {
  UiSprite s;
  s.shape = engine::ImageShape::Polygon;
  s.polygons = std::move(parts);
  s.color = color;
  return s;
}

Polygon disc(Vec2 c, float r, int segments) {
  Polygon p;
  for (int i = 0; i < segments; ++i) {
    // The first point is not repeated at the end; 20 segments put one every 18 degrees.
    const float a = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

Polygon stroke(Vec2 a, Vec2 b, float w) {
  const Vec2 d = (b - a).normalized();
  // Half the width, across the line: from (0, 0) to (1, 0) with w 0.2, n is (0, 0.1) and the
  // corners lie at y -0.1 and 0.1.
  const Vec2 n{-d.y * w * 0.5f, d.x * w * 0.5f};
  return {a - n, b - n, b + n, a + n};
}

Polygon rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

void arc(std::vector<Polygon>& out, Vec2 c, float r0, float r1, float from, float to, int pieces) {
  for (int i = 0; i < pieces; ++i) {
    const float a0 = (from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces)) * engine::kDegToRad;
    // The same formula as the next piece's a0, so neighbouring quads share an edge without a gap.
    const float a1 = (from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(pieces)) * engine::kDegToRad;
    out.push_back({{c.x + r0 * std::cos(a0), c.y + r0 * std::sin(a0)},
                   {c.x + r1 * std::cos(a0), c.y + r1 * std::sin(a0)},
                   {c.x + r1 * std::cos(a1), c.y + r1 * std::sin(a1)},
                   {c.x + r0 * std::cos(a1), c.y + r0 * std::sin(a1)}});
  }
}

}  // namespace content::glyph_kit
