/*
 * Builds each menu glyph as a list of polygons on a unit square and hands it, with one colour, to
 * `glyph`, which returns the sprite. Simple glyphs pass the list inline; those that need a loop or
 * `arc`, which appends its pieces to a vector, collect the parts first and move them in. Outlines
 * that are not convex are split into convex parts that touch or overlap, so a part must stay
 * convex when its points are moved.
 */
#include "content/menu/MenuIcons.h"

#include <cmath>
#include <vector>

#include "content/hud/GlyphKit.h"

namespace content::menu_icons {

using engine::Color;
using engine::Vec2;
using namespace glyph_kit;

UiSprite play(Color color) { return glyph(color, {{{0.3f, 0.15f}, {0.85f, 0.5f}, {0.3f, 0.85f}}}); }

UiSprite cart(Color color) {
  return glyph(color, {{{0.08f, 0.78f}, {0.26f, 0.78f}, {0.28f, 0.7f}, {0.1f, 0.7f}},
                       {{0.24f, 0.72f}, {0.9f, 0.72f}, {0.8f, 0.38f}, {0.34f, 0.38f}},
                       disc({0.38f, 0.2f}, 0.08f, 12),
                       disc({0.74f, 0.2f}, 0.08f, 12)});
}

UiSprite levels(Color color) {
  std::vector<Polygon> parts;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      // Columns start at 0.12 and 0.12 + 0.42 = 0.54. With cells 0.34 wide that leaves a gap of
      // 0.08 between them and ends the grid at 0.88, the same margin as at the start.
      const float x = 0.12f + 0.42f * static_cast<float>(col);
      const float y = 0.12f + 0.42f * static_cast<float>(row);
      parts.push_back(rect(x, y, x + 0.34f, y + 0.34f));
    }
  return glyph(color, std::move(parts));
}

UiSprite gear(Color color) {
  std::vector<Polygon> parts;
  arc(parts, {0.5f, 0.5f}, 0.18f, 0.32f, 0.0f, 360.0f, 16);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f * engine::kDegToRad;
    const Vec2 d{std::cos(a), std::sin(a)};
    // A tooth starts at radius 0.28, inside the ring's outer radius of 0.32, so no seam shows
    // between the two.
    parts.push_back(stroke(Vec2{0.5f, 0.5f} + d * 0.28f, Vec2{0.5f, 0.5f} + d * 0.44f, 0.14f));
  }
  return glyph(color, std::move(parts));
}

UiSprite power(Color color) {
  std::vector<Polygon> parts;
  // The sweep from 120 to 420 degrees covers 300 and leaves the 60 degrees around the top open for
  // the bar.
  arc(parts, {0.5f, 0.46f}, 0.26f, 0.36f, 120.0f, 420.0f, 16);
  parts.push_back(stroke({0.5f, 0.5f}, {0.5f, 0.9f}, 0.1f));
  return glyph(color, std::move(parts));
}

UiSprite lock(Color color) {
  std::vector<Polygon> parts;
  parts.push_back(rect(0.2f, 0.08f, 0.8f, 0.56f));
  // The half ring is centred on the body's top edge, y = 0.56, so both its ends meet the body.
  arc(parts, {0.5f, 0.56f}, 0.16f, 0.26f, 0.0f, 180.0f, 10);
  return glyph(color, std::move(parts));
}

UiSprite chevronLeft(Color color) {
  // The disc's radius is half the stroke width, which rounds the corner where the two strokes
  // meet.
  return glyph(color, {stroke({0.62f, 0.85f}, {0.3f, 0.5f}, 0.16f), stroke({0.3f, 0.5f}, {0.62f, 0.15f}, 0.16f),
                       disc({0.3f, 0.5f}, 0.08f, 10)});
}

UiSprite back(Color color) {
  return glyph(color, {{{0.12f, 0.5f}, {0.48f, 0.82f}, {0.48f, 0.18f}}, rect(0.44f, 0.41f, 0.88f, 0.59f)});
}

UiSprite note(Color color) {
  return glyph(color, {disc({0.3f, 0.22f}, 0.14f, 14), disc({0.72f, 0.3f}, 0.14f, 14), stroke({0.42f, 0.24f}, {0.42f, 0.86f}, 0.08f),
                       stroke({0.84f, 0.32f}, {0.84f, 0.94f}, 0.08f), {{0.38f, 0.78f}, {0.88f, 0.9f}, {0.88f, 0.98f}, {0.38f, 0.88f}}});
}

UiSprite speaker(Color color) {
  std::vector<Polygon> parts{rect(0.1f, 0.36f, 0.3f, 0.64f), {{0.28f, 0.36f}, {0.56f, 0.14f}, {0.56f, 0.86f}, {0.28f, 0.64f}}};
  arc(parts, {0.56f, 0.5f}, 0.16f, 0.22f, -45.0f, 45.0f, 6);
  arc(parts, {0.56f, 0.5f}, 0.3f, 0.36f, -50.0f, 50.0f, 8);
  return glyph(color, std::move(parts));
}

UiSprite vibrate(Color color) {
  return glyph(color, {rect(0.34f, 0.12f, 0.66f, 0.88f), stroke({0.2f, 0.3f}, {0.2f, 0.7f}, 0.06f),
                       stroke({0.8f, 0.3f}, {0.8f, 0.7f}, 0.06f), stroke({0.08f, 0.38f}, {0.08f, 0.62f}, 0.05f),
                       stroke({0.92f, 0.38f}, {0.92f, 0.62f}, 0.05f)});
}

UiSprite share(Color color) {
  return glyph(color, {disc({0.74f, 0.78f}, 0.13f, 14), disc({0.26f, 0.5f}, 0.13f, 14), disc({0.74f, 0.22f}, 0.13f, 14),
                       stroke({0.26f, 0.5f}, {0.74f, 0.78f}, 0.07f), stroke({0.26f, 0.5f}, {0.74f, 0.22f}, 0.07f)});
}

UiSprite link(Color color) {
  return glyph(color, {rect(0.12f, 0.12f, 0.22f, 0.72f), rect(0.12f, 0.12f, 0.72f, 0.22f), rect(0.62f, 0.12f, 0.72f, 0.4f),
                       rect(0.12f, 0.62f, 0.4f, 0.72f), stroke({0.42f, 0.42f}, {0.8f, 0.8f}, 0.1f),
                       {{0.9f, 0.9f}, {0.52f, 0.9f}, {0.9f, 0.52f}}});
}

UiSprite star(Color color) {
  std::vector<Polygon> parts;
  const Vec2 c{0.5f, 0.48f};
  for (int i = 0; i < 5; ++i) {
    const float a = (90.0f + 72.0f * static_cast<float>(i)) * engine::kDegToRad;
    // Points are 72 degrees apart, so neighbouring kites share a notch: the one at 90 degrees has
    // notches at 54 and 126, and the next, at 162, starts from 126 again.
    const float l = a - 36.0f * engine::kDegToRad, r = a + 36.0f * engine::kDegToRad;
    parts.push_back({c, c + Vec2{std::cos(r), std::sin(r)} * 0.2f, c + Vec2{std::cos(a), std::sin(a)} * 0.48f,
                     c + Vec2{std::cos(l), std::sin(l)} * 0.2f});
  }
  return glyph(color, std::move(parts));
}

UiSprite sun(Color color) {
  std::vector<Polygon> parts{disc({0.5f, 0.5f}, 0.2f, 16)};
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f * engine::kDegToRad;
    const Vec2 d{std::cos(a), std::sin(a)};
    // Rays begin at 0.3, clear of the disc's radius of 0.2, so they read as separate from it.
    parts.push_back(stroke(Vec2{0.5f, 0.5f} + d * 0.3f, Vec2{0.5f, 0.5f} + d * 0.44f, 0.08f));
  }
  return glyph(color, std::move(parts));
}

}  // namespace content::menu_icons
