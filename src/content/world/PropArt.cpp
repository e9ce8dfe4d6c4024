/*
 * Draws single props by adding flat shapes to the caller's builder, bodies first and highlights or
 * details after them. Proportions are mostly fractions of the size or height passed in, so a prop
 * scales as a whole, while flowers, reeds, lanterns and barrels have fixed measures. The functions
 * keep no state; variation comes from the caller's Dice, so adding or removing a draw here also
 * changes what that caller draws afterwards from the same dice.
 */
#include "content/world/PropArt.h"

#include <cmath>
#include <vector>

namespace content::world::art {

using engine::Color;
using engine::ShapeBuilder;
using engine::Vec2;

// The tint shifts both foliage colours but not the bark, so rows of pines can differ in depth and
// keep their trunks.
void pine(ShapeBuilder& b, float x, float y, float height, const Palette& p, float tint) {
  const Color dark = shade(p.foliage, tint);
  const Color light = shade(p.foliageLight, tint);
  b.rect(height * 0.08f, height * 0.25f, {x, y + height * 0.1f}, p.bark);
  // Three tiers, each a little narrower, the lit side to the left.
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    // For height 1 the tiers start at 0.18, 0.42 and 0.66 and end at 0.60, 0.84 and 1.08. Each
    // overlaps the one above by 0.18, and the tip stands slightly over the nominal height.
    const float bottom = y + height * (0.18f + 0.24f * t);
    const float w = height * (0.34f - 0.08f * t);
    const float top = bottom + height * 0.42f;
    b.polygon({{x - w, bottom}, {x + w, bottom}, {x, top}}, dark);
    b.polygon({{x - w, bottom}, {x - w * 0.15f, bottom + height * 0.03f}, {x, top}}, light);
  }
}

void roundTree(ShapeBuilder& b, float x, float y, float height, const Palette& p, Dice& dice) {
  b.polygon({{x - height * 0.05f, y}, {x + height * 0.05f, y}, {x + height * 0.03f, y + height * 0.6f},
             {x - height * 0.03f, y + height * 0.6f}},
            p.bark);
  // The crown's main circle spans 0.38 to 0.98 of the height, so the trunk's top at 0.6 ends
  // inside it.
  const float r = height * 0.3f;
  const Vec2 c{x, y + height * 0.68f};
  b.circle(r, c, p.foliage);
  b.circle(r * 0.75f, {c.x - r * 0.55f, c.y - r * 0.2f}, p.foliage);
  b.circle(r * 0.7f, {c.x + r * 0.6f, c.y - r * 0.15f}, p.foliage);
  b.circle(r * 0.55f, {c.x - r * 0.3f, c.y + r * 0.3f}, p.foliageLight);
  if (dice.chance(0.5f)) b.circle(r * 0.12f, {c.x + r * 0.3f, c.y}, p.accent);
}

void deadTree(ShapeBuilder& b, float x, float y, float height, const Palette& p, Dice& dice) {
  const float w = height * 0.05f;
  b.polygon({{x - w * 1.6f, y}, {x + w * 1.6f, y}, {x + w * 0.6f, y + height * 0.5f}, {x + w * 0.3f, y + height},
             {x - w * 0.2f, y + height}, {x - w * 0.7f, y + height * 0.5f}},
            p.bark);
  // A few crooked branches.
  for (int i = 0; i < 4; ++i) {
    // Branches leave the trunk at 0.45, 0.58, 0.71 and 0.84 of the height, left and right in turn.
    const float at = y + height * (0.45f + 0.13f * static_cast<float>(i));
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float len = height * dice.range(0.18f, 0.32f);
    const Vec2 tip{x + side * len, at + len * dice.range(0.3f, 0.7f)};
    b.polygon({{x, at - w * 0.5f}, {x, at + w * 0.7f}, tip}, p.bark);
    // A twig crossing the branch near its end: it starts 0.4 of the length before the tip and
    // passes it by 0.15. Multiplying by side mirrors it for the right-hand branches.
    b.polygon({{tip.x - side * len * 0.4f, tip.y - len * 0.25f}, {tip.x - side * len * 0.35f, tip.y - len * 0.12f},
               {tip.x + side * len * 0.15f, tip.y + len * 0.25f}},
              p.bark);
  }
}

void boulder(ShapeBuilder& b, float x, float y, float size, const Palette& p, Dice& dice) {
  std::vector<Vec2> outline;
  const int n = 7;
  // Eight points, from angle 0 to pi, form the upper half of a squashed circle. Both ends lie on
  // the base line, so the closing edge is the flat underside. Each point draws its own radius,
  // which makes the outline uneven.
  for (int i = 0; i <= n; ++i) {
    const float a = engine::kPi * static_cast<float>(i) / static_cast<float>(n);
    const float r = size * dice.range(0.8f, 1.1f);
    outline.push_back({x + std::cos(a) * r * 1.2f, y + std::sin(a) * r * 0.8f});
  }
  b.polygon(outline, p.rock);
  b.ellipse(size * 0.5f, size * 0.22f, {x - size * 0.3f, y + size * 0.45f}, shade(p.rock, 0.18f));
  b.rect(size * 2.2f, size * 0.12f, {x, y + size * 0.04f}, p.rockShade);
}

void tuft(ShapeBuilder& b, float x, float y, Color colour, float size) {
  const float s = size;
  // Three blades of unequal height in one outline; the dips at 0.04 stay above the base, which
  // joins them. At size 1 the tuft is 0.31 wide and 0.24 high.
  b.polygon({{x - 0.14f * s, y}, {x - 0.09f * s, y + 0.18f * s}, {x - 0.03f * s, y + 0.04f * s}, {x + 0.02f * s, y + 0.24f * s},
             {x + 0.07f * s, y + 0.04f * s}, {x + 0.13f * s, y + 0.16f * s}, {x + 0.17f * s, y}},
            colour);
}

void flower(ShapeBuilder& b, float x, float y, const Palette& p) {
  b.rect(0.025f, 0.18f, {x, y + 0.09f}, p.foliage);
  // Five petals, 72 degrees apart, around a centre 0.2 above the base; with their radius the
  // flower reaches about 0.275.
  for (int i = 0; i < 5; ++i) {
    const float a = 2.0f * engine::kPi * static_cast<float>(i) / 5.0f;
    b.circle(0.035f, {x + std::cos(a) * 0.04f, y + 0.2f + std::sin(a) * 0.04f}, p.accentLight);
  }
  b.circle(0.028f, {x, y + 0.2f}, p.accent);
}

void reeds(ShapeBuilder& b, float x, float y, const Palette& p, Dice& dice) {
  for (int i = 0; i < 5; ++i) {
    const float dx = x + 0.09f * static_cast<float>(i - 2);
    const float h = dice.range(0.45f, 0.8f);
    const float lean = dice.range(-0.08f, 0.08f);
    b.polygon({{dx - 0.02f, y}, {dx + 0.02f, y}, {dx + lean + 0.005f, y + h}}, i % 2 ? p.foliage : p.foliageLight);
    // Stems 0, 2 and 4 carry a seed head. Lean and height are both scaled by 0.85, which keeps the
    // head on the slanted stem.
    if (i % 2 == 0) b.roundedRect(0.05f, 0.14f, 0.025f, {dx + lean * 0.85f, y + h * 0.85f}, p.bark);
  }
}

void mushroom(ShapeBuilder& b, float x, float y, float size, const Palette& p) {
  b.roundedRect(size * 0.22f, size * 0.4f, size * 0.06f, {x, y + size * 0.2f}, p.accentLight);
  // The cap begins at 0.36 of the size, just below the stem's top at 0.4, so no gap shows between
  // them.
  b.polygon({{x - size * 0.38f, y + size * 0.36f}, {x + size * 0.38f, y + size * 0.36f}, {x + size * 0.3f, y + size * 0.52f},
             {x, y + size * 0.62f}, {x - size * 0.3f, y + size * 0.52f}},
            p.accent);
  b.circle(size * 0.05f, {x - size * 0.12f, y + size * 0.5f}, p.accentLight);
  b.circle(size * 0.04f, {x + size * 0.15f, y + size * 0.45f}, p.accentLight);
}

void fern(ShapeBuilder& b, float x, float y, float size, const Palette& p) {
  for (int i = -2; i <= 2; ++i) {
    // The angle is measured from the vertical, hence sine for x and cosine for y. The fronds fan
    // from -0.7 to 0.7 radians, and the middle one stands straight up.
    const float a = static_cast<float>(i) * 0.35f;
    const Vec2 tip{x + std::sin(a) * size * 0.55f, y + std::cos(a) * size * 0.5f};
    b.polygon({{x - 0.02f, y}, {x + 0.02f, y}, {tip.x + 0.12f * size, (tip.y + y) * 0.5f}, tip,
               {tip.x - 0.12f * size, (tip.y + y) * 0.5f}},
              i % 2 == 0 ? p.foliage : p.foliageLight);
  }
}

void crystal(ShapeBuilder& b, float x, float y, float size, Color body, Color light, Dice& dice) {
  for (int i = 0; i < 3; ++i) {
    const float dx = x + size * 0.22f * static_cast<float>(i - 1);
    // The middle shard has the full size and draws nothing; the outer two draw their heights, so a
    // crystal uses two draws. The lean below is zero in the middle and points outward at the
    // sides.
    const float h = size * (i == 1 ? 1.0f : dice.range(0.5f, 0.75f));
    const float w = size * 0.13f;
    const float lean = static_cast<float>(i - 1) * size * 0.12f;
    b.polygon({{dx - w, y}, {dx + w, y}, {dx + w + lean, y + h * 0.8f}, {dx + lean, y + h}, {dx - w + lean, y + h * 0.8f}},
              body);
    b.polygon({{dx - w, y}, {dx, y}, {dx + lean, y + h}, {dx - w + lean, y + h * 0.8f}}, light);
  }
}

void stalagmite(ShapeBuilder& b, float x, float y, float width, float height, const Palette& p) {
  b.polygon({{x - width * 0.5f, y}, {x + width * 0.5f, y}, {x + width * 0.12f, y + height * 0.7f}, {x, y + height},
             {x - width * 0.1f, y + height * 0.72f}},
            p.rock);
  // The lit face shares the left edge and the tip with the body, so both polygons must change
  // together.
  b.polygon({{x - width * 0.5f, y}, {x - width * 0.15f, y}, {x, y + height}, {x - width * 0.1f, y + height * 0.72f}},
            shade(p.rock, 0.15f));
}

// Here y is the root at the ceiling and the shape grows downward, so length is positive and the
// tip lies at y - length. The body takes the shaded rock colour and the lit face the plain one, a
// step darker than a stalagmite.
void stalactite(ShapeBuilder& b, float x, float y, float width, float length, const Palette& p) {
  b.polygon({{x - width * 0.5f, y}, {x + width * 0.5f, y}, {x + width * 0.1f, y - length * 0.75f}, {x, y - length},
             {x - width * 0.12f, y - length * 0.7f}},
            p.rockShade);
  b.polygon({{x - width * 0.5f, y}, {x - width * 0.18f, y}, {x, y - length}, {x - width * 0.12f, y - length * 0.7f}},
            p.rock);
}

void lantern(ShapeBuilder& b, float x, float y, const Palette& p) {
  post(b, x, y, y + 1.1f, 0.06f, p);
  b.rect(0.28f, 0.04f, {x + 0.1f, y + 1.08f}, p.timberShade);
  // The glow goes in before the lamp body so that the body is not veiled by it. The arm above ends
  // at x + 0.24, just past the lamp's centre at x + 0.2.
  glow(b, x + 0.2f, y + 0.92f, 0.45f, p.accent, 0.22f);
  b.roundedRect(0.14f, 0.2f, 0.03f, {x + 0.2f, y + 0.92f}, p.accent);
  b.rect(0.16f, 0.03f, {x + 0.2f, y + 1.03f}, p.timberShade);
  b.rect(0.16f, 0.03f, {x + 0.2f, y + 0.81f}, p.timberShade);
}

void cactus(ShapeBuilder& b, float x, float y, float height, const Palette& p) {
  const float w = height * 0.16f;
  b.roundedRect(w, height, w * 0.5f, {x, y + height * 0.5f}, p.foliage);
  b.roundedRect(w * 0.3f, height * 0.9f, w * 0.15f, {x - w * 0.2f, y + height * 0.48f}, p.foliageLight);
  // Arms.
  b.roundedRect(w * 0.8f, height * 0.38f, w * 0.4f, {x - w * 1.1f, y + height * 0.62f}, p.foliage);
  // An elbow reaching from 0.25 to 1.15 trunk widths off the centre, so it overlaps both the
  // trunk, which ends at 0.5, and the arm, which begins at 0.7.
  b.rect(w * 0.9f, w * 0.6f, {x - w * 0.7f, y + height * 0.45f}, p.foliage);
  b.roundedRect(w * 0.8f, height * 0.3f, w * 0.4f, {x + w * 1.1f, y + height * 0.55f}, p.foliage);
  b.rect(w * 0.9f, w * 0.6f, {x + w * 0.7f, y + height * 0.42f}, p.foliage);
  b.circle(w * 0.22f, {x, y + height + w * 0.05f}, p.accent);
}

void barrel(ShapeBuilder& b, float x, float y, const Palette& p) {
  b.roundedRect(0.36f, 0.48f, 0.05f, {x, y + 0.24f}, p.accent);
  b.rect(0.36f, 0.05f, {x, y + 0.1f}, p.timberShade);
  b.rect(0.36f, 0.05f, {x, y + 0.38f}, p.timberShade);
  b.rect(0.06f, 0.4f, {x - 0.1f, y + 0.24f}, shade(p.accent, 0.25f));
}

void crate(ShapeBuilder& b, float x, float y, float size, const Palette& p) {
  b.rect(size, size, {x, y + size * 0.5f}, p.timber);
  b.rect(size * 0.9f, size * 0.1f, {x, y + size * 0.5f}, p.timberShade);
  // A diagonal brace from the lower left to the upper right corner, kept within the crate's
  // outline.
  b.polygon({{x - size * 0.45f, y + size * 0.08f}, {x - size * 0.35f, y + size * 0.02f}, {x + size * 0.45f, y + size * 0.92f},
             {x + size * 0.35f, y + size * 0.98f}},
            p.timberShade);
  b.rect(size, size * 0.06f, {x, y + size * 0.97f}, shade(p.timber, 0.2f));
}

// Takes the two end heights, not a base and a length; lantern passes y and y + 1.1.
void post(ShapeBuilder& b, float x, float bottom, float top, float width, const Palette& p) {
  b.rect(width, top - bottom, {x, (top + bottom) * 0.5f}, p.timberShade);
  b.rect(width * 0.35f, top - bottom, {x - width * 0.25f, (top + bottom) * 0.5f}, p.timber);
}

void glow(ShapeBuilder& b, float x, float y, float radius, Color colour, float strength) {
  for (int ring = 0; ring < 3; ++ring) {
    // Radii shrink to 1.0, 0.7 and 0.4 while the alpha factors grow to 0.35, 0.65 and 0.95. The
    // discs overlap, so the centre is strongest; at strength 0.35 the outermost has an alpha of
    // about 0.12.
    const float t = 1.0f - 0.3f * static_cast<float>(ring);
    b.circle(radius * t, {x, y}, colour.withAlpha(strength * (0.35f + 0.3f * static_cast<float>(ring))));
  }
}

}  // namespace content::world::art
