/*
 * Draws the HUD icons from convex parts in a unit square with y upward. Concave outlines are split
 * into pieces that overlap or share an edge, so in one colour they read as a single shape. The
 * boost builders stay private and reach callers through the fixed order of runIcons, which is
 * built once, while the tinted icons are made anew on each call.
 */
#include "content/hud/HudIcons.h"

#include <cmath>
#include <vector>

#include "content/hud/GlyphKit.h"
#include "content/hud/HudPalette.h"

namespace content::hud_icons {
namespace {

using engine::Color;
using engine::Vec2;
namespace colours = content::palette::hud;

using namespace glyph_kit;

UiSprite shield() {
  return glyph(colours::boosts::shield,
               {{{0.18f, 0.80f}, {0.5f, 0.92f}, {0.82f, 0.80f}, {0.78f, 0.42f}, {0.5f, 0.08f}, {0.22f, 0.42f}}});
}

UiSprite magnet() {
  std::vector<Polygon> parts;
  // A horseshoe opening upward: two legs and the bend below them.
  parts.push_back({{0.16f, 0.50f}, {0.36f, 0.50f}, {0.36f, 0.86f}, {0.16f, 0.86f}});
  parts.push_back({{0.64f, 0.50f}, {0.84f, 0.50f}, {0.84f, 0.86f}, {0.64f, 0.86f}});
  // The bend's radii of 0.14 and 0.34 around x 0.5 span 0.16 to 0.36 and 0.64 to 0.84, exactly the
  // legs' widths.
  arc(parts, {0.5f, 0.5f}, 0.14f, 0.34f, 180.0f, 360.0f, 10);
  return glyph(colours::boosts::magnet, std::move(parts));
}

UiSprite bandAid() {
  // A strip across the icon with rounded ends, and the pad in its middle.
  const Vec2 a{0.2f, 0.2f}, b{0.8f, 0.8f};
  // A cap radius of 0.15 is half the stroke's width of 0.3, so the round ends sit flush with its
  // sides.
  std::vector<Polygon> parts{stroke(a, b, 0.3f), disc(a, 0.15f, 14), disc(b, 0.15f, 14)};
  return glyph(colours::boosts::bandAid, std::move(parts));
}

// A bolt is concave, so a slanted bar and a downward spike overlap between y 0.46 and 0.56.
UiSprite speedRun() {
  return glyph(colours::boosts::speedRun, {{{0.56f, 0.94f}, {0.24f, 0.46f}, {0.50f, 0.46f}, {0.78f, 0.94f}},
                                          {{0.38f, 0.56f}, {0.78f, 0.56f}, {0.34f, 0.04f}}});
}

UiSprite doubleScore() {
  // "x2": a small cross and a two drawn in strokes.
  std::vector<Polygon> parts{stroke({0.08f, 0.30f}, {0.40f, 0.66f}, 0.1f), stroke({0.08f, 0.66f}, {0.40f, 0.30f}, 0.1f)};
  arc(parts, {0.70f, 0.66f}, 0.10f, 0.20f, -40.0f, 180.0f, 8);
  // Runs from the hook's lower right end down into the foot, overlapping both so the two has no
  // gaps.
  parts.push_back(stroke({0.83f, 0.55f}, {0.52f, 0.20f}, 0.11f));
  parts.push_back({{0.50f, 0.14f}, {0.94f, 0.14f}, {0.94f, 0.25f}, {0.50f, 0.25f}});
  return glyph(colours::boosts::doubleScore, std::move(parts));
}

UiSprite doubleJump() {
  std::vector<Polygon> parts;
  for (float y : {0.18f, 0.50f}) {
    parts.push_back(stroke({0.14f, y}, {0.5f, y + 0.3f}, 0.14f));
    parts.push_back(stroke({0.5f, y + 0.3f}, {0.86f, y}, 0.14f));
  }
  return glyph(colours::boosts::doubleJump, std::move(parts));
}

UiSprite star(Color color) {
  // Five points around a pentagon.
  std::vector<Polygon> parts;
  Polygon core;
  const Vec2 c{0.5f, 0.47f};
  for (int i = 0; i < 5; ++i) {
    // Tips stand 72 degrees apart, starting straight up; the inner corners lie 36 degrees to
    // either side.
    const float outer = (90.0f + 72.0f * static_cast<float>(i)) * engine::kDegToRad;
    const float left = outer - 36.0f * engine::kDegToRad;
    const float right = outer + 36.0f * engine::kDegToRad;
    const Vec2 tip{c.x + 0.46f * std::cos(outer), c.y + 0.46f * std::sin(outer)};
    const Vec2 l{c.x + 0.19f * std::cos(left), c.y + 0.19f * std::sin(left)};
    const Vec2 r{c.x + 0.19f * std::cos(right), c.y + 0.19f * std::sin(right)};
    parts.push_back({l, r, tip});
    // One corner per tip is enough: the first tip's right corner, at 126 degrees, is also the
    // second's left corner.
    core.push_back(r);
  }
  parts.push_back(core);
  return glyph(color, std::move(parts));
}

UiSprite cross(Color color) {
  return glyph(color, {{{0.36f, 0.10f}, {0.64f, 0.10f}, {0.64f, 0.90f}, {0.36f, 0.90f}},
                       {{0.10f, 0.36f}, {0.90f, 0.36f}, {0.90f, 0.64f}, {0.10f, 0.64f}}});
}

}  // namespace

UiSprite heart(Color color) {
  // The lobes overlap around x 0.5, and the triangle fills the space below them down to the point.
  return glyph(color, {disc({0.30f, 0.64f}, 0.23f), disc({0.70f, 0.64f}, 0.23f),
                       {{0.08f, 0.58f}, {0.92f, 0.58f}, {0.5f, 0.08f}}});
}

UiSprite healthPack() { return cross(colours::boosts::fullHealth); }

const std::array<UiSprite, 9>& runIcons() {
  // The order is a contract: callers pick icons by index, so one inserted in the middle would
  // shift those after it.
  static const std::array<UiSprite, 9> icons{shield(),      magnet(),     bandAid(),
                                             speedRun(),    doubleScore(), doubleJump(),
                                             star(colours::boosts::points), heart(colours::boosts::extraLife),
                                             cross(colours::boosts::fullHealth)};
  return icons;
}

UiSprite arrowUp(Color color) {
  // Head and shaft overlap from y 0.55 to 0.56, which hides a seam.
  return glyph(color, {{{0.5f, 0.95f}, {0.12f, 0.55f}, {0.88f, 0.55f}}, {{0.38f, 0.05f}, {0.62f, 0.05f}, {0.62f, 0.56f}, {0.38f, 0.56f}}});
}

UiSprite arrowDown(Color color) {
  // This is arrowUp with each y turned into 1 - y; change both together to keep them a pair.
  return glyph(color, {{{0.5f, 0.05f}, {0.88f, 0.45f}, {0.12f, 0.45f}}, {{0.38f, 0.44f}, {0.62f, 0.44f}, {0.62f, 0.95f}, {0.38f, 0.95f}}});
}

UiSprite chevronRight(Color color) {
  return glyph(color, {stroke({0.28f, 0.12f}, {0.72f, 0.5f}, 0.2f), stroke({0.72f, 0.5f}, {0.28f, 0.88f}, 0.2f)});
}

UiSprite flag(Color color) {
  return glyph(color, {{{0.14f, 0.0f}, {0.24f, 0.0f}, {0.24f, 1.0f}, {0.14f, 1.0f}},
                       {{0.24f, 0.52f}, {0.92f, 0.76f}, {0.24f, 1.0f}}});
}

}  // namespace content::hud_icons
