/*
 * Turns a few measurements into filled polygons and discs, added straight to the caller's builder,
 * or into bare outlines for the caller to fill. Later shapes cover earlier ones, so each drawing
 * helper lays its dark outline or base colour first and its details after. Nothing is kept between
 * calls.
 */
#include "content/hazards/ArtKit.h"

#include <cmath>

#include "content/hazards/HazardPalette.h"

namespace content::hazards::art {
namespace {

using engine::Color;
using engine::Vec2;
namespace colours = content::palette::hazards;

/// Keeps the part of `polygon` on one side of the line x = edge (keepLeft: x <= edge).
std::vector<Vec2> clipAgainst(const std::vector<Vec2>& polygon, float edge, bool keepLeft) {
  // Walks the edges in order, keeping the inside corners and adding a point wherever an edge
  // crosses the line, so the outline keeps its direction. Points exactly on the line count as
  // inside.
  std::vector<Vec2> out;
  auto inside = [&](Vec2 p) { return keepLeft ? p.x <= edge : p.x >= edge; };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i];
    Vec2 b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      // The ends lie on different sides, so their x values differ and the divisor is not zero. For
      // a = (0, 0), b = (4, 2) and edge = 1, t is 0.25 and the new point is (1, 0.5).
      float t = (edge - a.x) / (b.x - a.x);
      out.push_back({edge, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

}  // namespace

void spike(engine::ShapeBuilder& b, Vec2 foot, float width, float height, Color lit, Color shade, float lean) {
  const float half = width * 0.5f;
  const float rim = std::max(0.02f, width * 0.08f);
  const Vec2 tip{foot.x + lean, foot.y + height};
  b.polygon({{foot.x - half - rim, foot.y}, {foot.x + half + rim, foot.y}, {tip.x, tip.y + rim * 1.6f}}, colours::outline);
  b.polygon({{foot.x - half, foot.y}, {foot.x, foot.y}, tip}, lit);
  b.polygon({{foot.x, foot.y}, {foot.x + half, foot.y}, tip}, shade);
}

void spikeToward(engine::ShapeBuilder& b, Vec2 foot, Vec2 direction, float width, float length, Color lit,
                 Color shade) {
  // The direction turned a quarter to the left: for straight up it is (-1, 0), so the lit half
  // falls on the left as in `spike`. A direction not of length 1 would scale both width and
  // length.
  const Vec2 side{-direction.y, direction.x};
  const Vec2 tip = foot + direction * length;
  const float half = width * 0.5f;
  const float rim = std::max(0.02f, width * 0.08f);
  b.polygon({foot + side * (half + rim), foot - side * (half + rim), tip + direction * (rim * 1.6f)}, colours::outline);
  b.polygon({foot + side * half, foot, tip}, lit);
  b.polygon({foot, foot - side * half, tip}, shade);
}

void warningBand(engine::ShapeBuilder& b, Vec2 center, float width, float height) {
  const float left = center.x - width * 0.5f;
  const float right = center.x + width * 0.5f;
  const float bottom = center.y - height * 0.5f;
  const float top = center.y + height * 0.5f;
  b.rect(width, height, center, colours::warning);
  const float stripe = std::max(0.08f, height * 0.7f);
  // The stripes slant sideways by one height, so the first starts that far to the left and its
  // upper corner meets the band's left edge. The lower limit on `stripe` keeps the loop advancing
  // even at zero height.
  for (float x = left - height; x < right; x += stripe * 2.0f) {
    std::vector<Vec2> band{{x, bottom}, {x + stripe, bottom}, {x + stripe + height, top}, {x + height, top}};
    auto clipped = clipToStrip(band, left, right);
    if (clipped.size() >= 3) b.polygon(std::span<const Vec2>(clipped), colours::warningDark);
  }
}

std::vector<Vec2> star(int points, float outer, float inner, float degrees) {
  std::vector<Vec2> out;
  const int corners = points * 2;
  for (int i = 0; i < corners; ++i) {
    const float a = (degrees + 360.0f * static_cast<float>(i) / static_cast<float>(corners)) * engine::kDegToRad;
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

void sawDisc(engine::ShapeBuilder& b, Vec2 center, float radius, Color blade, Color edge, Color face) {
  // Larger discs get more teeth: a radius of 0.399 gives 11 after truncation, and small discs
  // still get 10.
  const int teeth = std::max(10, static_cast<int>(radius * 28.0f));
  auto rim = star(teeth, radius, radius * 0.84f);
  // Each tooth leans forward: move every tip a little round the rim.
  for (std::size_t i = 0; i < rim.size(); i += 2) {
    const Vec2 p = rim[i];
    // Adds 0.12 of the tip's radius at right angles, turning it by about 7 degrees. This treats
    // `p` as a vector from the origin, so it must happen before the outline is moved to `center`.
    rim[i] = {p.x - p.y * 0.12f, p.y + p.x * 0.12f};
  }
  b.circle(radius * 1.04f, center, colours::outline);
  b.polygon(std::span<const Vec2>(moved(rim, center)), edge);
  b.circle(radius * 0.8f, center, blade);
  b.circle(radius * 0.62f, center, face);
  b.circle(radius * 0.28f, center, colours::dangerDark);
  b.circle(radius * 0.2f, center, colours::danger);
  b.circle(radius * 0.07f, center, edge);
}

std::vector<Vec2> moved(std::vector<Vec2> points, Vec2 offset) {
  for (Vec2& p : points) p += offset;
  return points;
}

std::vector<Vec2> clipToStrip(const std::vector<Vec2>& polygon, float left, float right) {
  auto once = clipAgainst(polygon, right, true);
  // Fewer than three points enclose no area. The second cut can also leave too few, so a caller
  // still has to check the size.
  if (once.size() < 3) return {};
  return clipAgainst(once, left, false);
}

}  // namespace content::hazards::art
