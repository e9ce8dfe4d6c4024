/*
 * Builds the look of the ground by adding flat shapes to a caller's ShapeBuilder in piece
 * coordinates; nothing is kept here between calls. The exported functions choose a material by
 * Family, take colours from the Palette and, where they vary from piece to piece, take that
 * variation from the caller's Dice. Large bodies are added first and the top band, lip and trim
 * after them, so the later shapes hide the raw upper edges of the earlier ones. Neighbouring
 * layers are therefore given slightly overlapping heights, and swapping the order would expose
 * those edges.
 */
#include "content/world/TerrainArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/world/PropArt.h"
#include "content/world/WorldGeometry.h"

namespace content::world::art {

using engine::Color;
using engine::Shape;
using engine::ShapeBuilder;
using engine::Vec2;
namespace g = geometry;

namespace {

/// A band across the ground, unfeathered so neighbouring pieces meet without a seam line.
void band(ShapeBuilder& b, float x0, float x1, float y0, float y1, Color colour) {
  b.add(Shape::rect(x1 - x0, y1 - y0, colour).feathered(false), {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
}
// The first colour belongs to the lower edge y0 and the second to the upper edge y1; callers pass
// the darker depth first.
void gradientBand(ShapeBuilder& b, float x0, float x1, float y0, float y1, Color bottom, Color topColour) {
  b.add(Shape::rect(x1 - x0, y1 - y0, bottom).gradient(bottom, topColour).feathered(false),
        {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
}

// Keeps the spots clear of the top band and of the lowest 0.8 units. With top at -2.3 their
// centres fall between -4.8 and -2.75. A count of zero, as a very narrow piece gives, draws
// nothing.
void speckle(ShapeBuilder& b, float x0, float x1, float top, Color colour, float size, int count, Dice& dice) {
  for (int i = 0; i < count; ++i) {
    const float x = dice.range(x0 + size, x1 - size);
    const float y = dice.range(g::kArtBottom + 0.8f, top - 0.45f);
    b.ellipse(size * dice.range(0.7f, 1.3f), size * dice.range(0.4f, 0.7f), {x, y}, colour);
  }
}

void grassFringe(ShapeBuilder& b, float x0, float x1, float top, Color colour, Dice& dice) {
  for (float x = x0 + 0.1f; x < x1 - 0.1f; x += dice.range(0.35f, 0.7f)) {
    const float h = dice.range(0.05f, 0.11f);
    b.polygon({{x - 0.08f, top - 0.02f}, {x, top + h}, {x + 0.08f, top - 0.02f}}, colour);
  }
}

// The same bands in every piece, so neighbouring pieces continue each other's layers.
void strata(ShapeBuilder& b, float x0, float x1, float top, const Palette& p) {
  // No dice here: the layers line up across pieces only because tones and heights depend on the
  // band index alone. Five tones against seven heights keep the pattern from repeating before 35
  // bands.
  const Color tones[] = {p.soil, p.rock, shade(p.soil, -0.12f), shade(p.rock, 0.08f), p.soilDeep};
  const float heights[] = {0.34f, 0.22f, 0.41f, 0.27f, 0.3f, 0.38f, 0.25f};
  // Starts 0.02 above the lower edge of the cliff's 0.32 top band. From a top of -2.3 the first
  // band spans -2.6 to -2.94 and the tenth ends at -5.74, so the last one may reach a little below
  // kArtBottom.
  float y = top - 0.3f;
  for (int i = 0; y > g::kArtBottom; ++i) {
    const float h = heights[i % 7];
    band(b, x0, x1, y - h, y, tones[i % 5]);
    y -= h;
  }
}

// Rivets sit on a 0.8 grid shifted by 0.2, counted from the piece's origin and not from x0. Both
// x0 = 0.5 and x0 = 0.8 put the first one at 1.0, so parts of one piece share the same spacing.
void rivets(ShapeBuilder& b, float x0, float x1, float y, Color colour) {
  for (float x = std::ceil(x0 / 0.8f) * 0.8f + 0.2f; x < x1 - 0.1f; x += 0.8f) b.circle(0.035f, {x, y}, colour);
}

void hazardStripes(ShapeBuilder& b, float x0, float x1, float y0, float y1, const Palette& p) {
  band(b, x0, x1, y0, y1, p.soilDeep);
  // Stripes follow a 0.5 grid and are cut to the range. With x0 = 0.3 the first stripe would span
  // 0 to 0.25, so a = 0.3 exceeds c = 0.25 and it is skipped; the next runs from 0.5 to 0.75.
  for (float x = std::floor(x0 / 0.5f) * 0.5f; x < x1; x += 0.5f) {
    const float a = std::max(x, x0), c = std::min(x + 0.25f, x1);
    if (c - a < 0.02f) continue;
    // The upper edge leans 0.12 to the right, limited to x1 so the slant never leaves the band.
    b.polygon({{a, y0}, {c, y0}, {std::min(c + 0.12f, x1), y1}, {std::min(a + 0.12f, x1), y1}}, p.accent);
  }
}

}  // namespace

void groundBody(ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice) {
  const float bottom = g::kArtBottom;
  switch (family) {
    case Family::Cliff:
      strata(b, x0, x1, top, p);
      // The count is rounded down: a piece 6.12 wide gets three spots.
      speckle(b, x0, x1, top, p.rockShade, 0.12f, static_cast<int>((x1 - x0) * 0.5f), dice);
      band(b, x0, x1, top - 0.32f, top, p.top);
      band(b, x0, x1, top - 0.07f, top, p.lip);
      break;
    case Family::Pipeline:
      gradientBand(b, x0, x1, bottom, top - 0.5f, p.soilDeep, p.soil);
      // Plate joints stand at odd x, two units apart: 1, 3 and 5 for a piece from 0 to 6. The grid
      // can start left of x0, as with x0 = 1.5 where it yields 1, and the test below drops such a
      // joint.
      for (float x = std::floor(x0 / 2.0f) * 2.0f + 1.0f; x < x1; x += 2.0f)
        if (x > x0 + 0.05f) band(b, x - 0.03f, x + 0.03f, bottom, top - 0.5f, p.soilDeep);
      hazardStripes(b, x0, x1, top - 0.5f, top - 0.32f, p);
      band(b, x0, x1, top - 0.32f, top, p.top);
      band(b, x0, x1, top - 0.08f, top, p.lip);
      rivets(b, x0, x1, top - 0.2f, p.rockShade);
      break;
    case Family::Cave:
    case Family::Climax:
      // Ends at top - 0.2 while the top band reaches down to top - 0.22; the 0.02 overlap prevents
      // a hairline between them.
      gradientBand(b, x0, x1, bottom, top - 0.2f, p.soilDeep, p.soil);
      speckle(b, x0, x1, top, p.rockShade, 0.22f, static_cast<int>((x1 - x0) * 1.2f), dice);
      band(b, x0, x1, top - 0.22f, top, p.top);
      band(b, x0, x1, top - 0.06f, top, p.lip);
      for (int i = 0; i < static_cast<int>((x1 - x0) * 1.5f); ++i)
        b.circle(dice.range(0.02f, 0.05f), {dice.range(x0 + 0.1f, x1 - 0.1f), dice.range(bottom + 0.5f, top - 0.4f)},
                 p.accent.withAlpha(dice.range(0.5f, 0.9f)));
      break;
    default: {
      gradientBand(b, x0, x1, bottom, top - 0.25f, p.soilDeep, p.soil);
      speckle(b, x0, x1, top, p.rockShade, 0.16f, static_cast<int>((x1 - x0) * 0.9f), dice);
      speckle(b, x0, x1, top, shade(p.soil, 0.1f), 0.1f, static_cast<int>((x1 - x0) * 0.8f), dice);
      if (family == Family::Wood)
        for (int i = 0; i < 3; ++i) {
          // A root leans up to 0.25 to the right, so the 0.4 margin keeps it inside the piece. Its
          // upper end at top - 0.25 is hidden by the 0.26 band added afterwards.
          const float x = dice.range(x0 + 0.4f, x1 - 0.4f);
          b.polygon({{x - 0.06f, top - 0.25f}, {x + 0.06f, top - 0.25f}, {x + 0.25f, top - 0.9f}, {x + 0.2f, top - 0.92f}},
                    p.bark);
        }
      band(b, x0, x1, top - 0.26f, top, p.top);
      band(b, x0, x1, top - 0.08f, top, p.lip);
      grassFringe(b, x0, x1, top, p.lip, dice);
      break;
    }
  }
}

void gapDepth(ShapeBuilder& b, Family family, float x0, float x1, const Palette& p) {
  // Callers pass the gap's true right edge; the run-on under the next piece is added here and must
  // not be added twice.
  x1 += g::kGroundRunOn;
  if (family == Family::Swamp) {
    // Black water with a lighter skin and a few floating leaves.
    gradientBand(b, x0, x1, g::kArtBottom, g::kSurfaceY - 0.45f, p.abyss, p.water);
    // The skin straddles the water's upper edge at kSurfaceY - 0.45 and so covers it.
    band(b, x0, x1, g::kSurfaceY - 0.5f, g::kSurfaceY - 0.43f, shade(p.water, 0.25f));
    for (float x = x0 + 0.4f; x < x1 - 0.4f; x += 0.9f) b.ellipse(0.2f, 0.05f, {x, g::kSurfaceY - 0.44f}, p.foliage);
    return;
  }
  // Opaque: below the horizon the backdrop has nothing to show through a hole in the ground.
  gradientBand(b, x0, x1, g::kArtBottom, g::kSurfaceY + 0.05f, p.abyss, shade(p.nearShade, -0.25f));
}

// The outline goes down the gap side and returns along a straight line half a unit inside the
// ground, where it overlaps the body. For right = true and x = 3 that inner line is at 2.5, while
// the rough side wanders between 2.96 and 3.14, mostly out into the gap.
void cliffFace(ShapeBuilder& b, Family family, float x, float top, bool right, const Palette& p, Dice& dice) {
  const float dir = right ? 1.0f : -1.0f;
  std::vector<Vec2> face{{x - dir * 0.5f, top}, {x, top}};
  for (float y = top - 0.3f; y > g::kArtBottom; y -= dice.range(0.3f, 0.55f))
    face.push_back({x + dir * dice.range(-0.04f, 0.14f), y});
  face.push_back({x - dir * 0.5f, g::kArtBottom});
  const Color faceColour = family == Family::Pipeline ? p.rockShade : p.rock;
  b.polygon(face, faceColour);
  // Shadowed cracks on the face.
  for (int i = 0; i < 3; ++i) {
    // Three cracks at 0.4, 0.95 and 1.5 below the top, each pointing away from the gap.
    const float y = top - 0.4f - 0.55f * static_cast<float>(i);
    b.polygon({{x - dir * 0.05f, y}, {x - dir * 0.3f, y - 0.1f}, {x - dir * 0.28f, y - 0.16f}}, p.rockShade);
  }
  // The lip still runs to the edge.
  band(b, std::min(x, x - dir * 0.5f), std::max(x, x - dir * 0.5f), top - 0.08f, top, p.lip);
}

void pillar(ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice) {
  const float mid = (x0 + x1) * 0.5f;
  const float half = (x1 - x0) * 0.5f;
  std::vector<Vec2> outline{{x0, top}, {x1, top}};
  for (float y = top - 0.35f; y > g::kArtBottom; y -= 0.45f) {
    // Share of the half width left at this height: near 0.9 at the top, 0.55 at the bottom. With
    // top = -2.3 the first row at -2.65 gives about 0.86, so a pillar 2 wide reaches 0.86 from its
    // middle. The top must lie above kArtBottom, or the division breaks down.
    const float narrow = 0.55f + 0.35f * (y - g::kArtBottom) / (top - g::kArtBottom);
    outline.push_back({mid + half * narrow + dice.range(-0.06f, 0.06f), y});
  }
  outline.push_back({mid + half * 0.5f, g::kArtBottom});
  outline.push_back({mid - half * 0.5f, g::kArtBottom});
  // Climbs the left side from the bottom, so the points form one ring; going downward here would
  // make the outline cross itself.
  for (float y = g::kArtBottom + 0.45f; y < top - 0.35f; y += 0.45f) {
    const float narrow = 0.55f + 0.35f * (y - g::kArtBottom) / (top - g::kArtBottom);
    outline.push_back({mid - half * narrow + dice.range(-0.06f, 0.06f), y});
  }
  b.polygon(outline, family == Family::Pipeline ? p.timberShade : p.rock);
  // Recolours the polygon just added, so no other shape may come between the two calls.
  b.gradient(p.abyss, family == Family::Pipeline ? p.timber : p.rock);
  if (family == Family::Pipeline) {
    band(b, x0, x1, top - 0.3f, top, p.top);
    band(b, x0, x1, top - 0.07f, top, p.lip);
    rivets(b, x0, x1, top - 0.18f, p.rockShade);
    return;
  }
  // The cap keeps the full x0 to x1 width although the body below is narrower, so the drawn top
  // matches the platform's stated extent.
  band(b, x0, x1, top - 0.24f, top, p.top);
  band(b, x0, x1, top - 0.07f, top, p.lip);
  if (family != Family::Cave && family != Family::Climax) grassFringe(b, x0, x1, top, p.lip, dice);
}

void bridgeDeck(ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p) {
  if (family == Family::Pipeline) {
    // A steel girder: top flange, lattice, bottom flange.
    band(b, x0, x1, top - 0.14f, top, p.timber);
    band(b, x0, x1, top - 0.62f, top - 0.5f, p.timberShade);
    // Each step adds two crossing braces, 0.37 wide together. Stopping 0.35 before x1 lets the
    // last pair pass the end by less than 0.02.
    for (float x = x0; x < x1 - 0.35f; x += 0.6f) {
      b.polygon({{x, top - 0.14f}, {x + 0.07f, top - 0.14f}, {x + 0.37f, top - 0.5f}, {x + 0.3f, top - 0.5f}}, p.timberShade);
      b.polygon({{x + 0.3f, top - 0.14f}, {x + 0.37f, top - 0.14f}, {x + 0.07f, top - 0.5f}, {x, top - 0.5f}}, p.timberShade);
    }
    rivets(b, x0, x1, top - 0.07f, p.rockShade);
    return;
  }
  // Planks on two ropes (timber families) or dressed stone (cave).
  const bool stone = family == Family::Cave || family == Family::Climax;
  // Planks are 0.29 wide at a pitch of 0.32, leaving a 0.03 slit. The last is cut to fit: a deck 2
  // wide ends with a strip of 0.08 starting at 1.92. A remainder under 0.05 gets no plank.
  for (float x = x0; x < x1 - 0.05f; x += 0.32f) {
    const float w = std::min(0.29f, x1 - x);
    b.rect(w, 0.14f, {x + w * 0.5f, top - 0.07f}, stone ? p.rock : p.timber);
    b.rect(w, 0.04f, {x + w * 0.5f, top - 0.13f}, stone ? p.rockShade : p.timberShade);
  }
  // The rope rail and its posts rise above the walkable top as decoration for the timber decks;
  // stone decks stay bare.
  if (!stone) {
    b.rect(x1 - x0, 0.03f, {(x0 + x1) * 0.5f, top + 0.45f}, p.timberShade);
    for (float x = x0 + 0.5f; x < x1; x += 1.0f) b.rect(0.02f, 0.45f, {x, top + 0.22f}, p.timberShade);
  }
}

void baseSlab(ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice) {
  const float bottom = top - g::kBaseThickness;
  switch (family) {
    case Family::Swamp:
    case Family::Wood:
    case Family::Fog: {
      // A plank deck on a beam.
      b.rect(x1 - x0, 0.12f, {(x0 + x1) * 0.5f, bottom + 0.06f}, p.timberShade);
      // The planks reach down to bottom + 0.1 and the beam up to bottom + 0.12, so no slit opens
      // between them.
      for (float x = x0; x < x1 - 0.05f; x += 0.3f) {
        const float w = std::min(0.27f, x1 - x);
        b.rect(w, g::kBaseThickness - 0.1f, {x + w * 0.5f, top - (g::kBaseThickness - 0.1f) * 0.5f},
               dice.chance(0.3f) ? shade(p.timber, -0.1f) : p.timber);
      }
      band(b, x0, x1, top - 0.04f, top, shade(p.timber, 0.2f));
      if (family == Family::Wood || family == Family::Swamp)
        for (float x = x0 + 0.3f; x < x1 - 0.2f; x += dice.range(0.5f, 1.1f))
          b.polygon({{x, bottom}, {x + 0.05f, bottom}, {x + 0.03f, bottom - dice.range(0.3f, 0.7f)}}, p.foliage);
      return;
    }
    default: {
      // A rock ledge with turf (or the family's top) and roots hanging under it.
      std::vector<Vec2> underside{{x0, top}, {x1, top}, {x1, bottom + 0.1f}};
      // Goes from right to left to continue the ring begun along the top and right side. Only the
      // underside is jagged, by up to 0.22; the walkable edge stays straight.
      for (float x = x1 - 0.3f; x > x0 + 0.2f; x -= 0.4f) underside.push_back({x, bottom - dice.range(0.0f, 0.22f)});
      underside.push_back({x0, bottom + 0.1f});
      b.polygon(underside, p.rock);
      b.gradient(p.rockShade, p.rock);
      band(b, x0, x1, top - 0.13f, top, p.top);
      band(b, x0, x1, top - 0.05f, top, p.lip);
      if (family == Family::Mountain || family == Family::Cliff)
        for (float x = x0 + 0.35f; x < x1 - 0.2f; x += dice.range(0.6f, 1.2f))
          b.polygon({{x, bottom}, {x + 0.04f, bottom}, {x + 0.02f, bottom - dice.range(0.15f, 0.4f)}}, p.foliage);
      if (family == Family::Cave || family == Family::Climax)
        for (float x = x0 + 0.3f; x < x1 - 0.2f; x += dice.range(0.4f, 0.9f))
          stalactite(b, x, bottom + 0.05f, 0.12f, dice.range(0.15f, 0.35f), p);
      return;
    }
  }
}

void pipeRun(ShapeBuilder& b, float x0, float x1, float top, const Palette& p, Dice& dice) {
  const float r = kPipeRadius;
  const float cy = top - r;
  // The body and its highlight run kArtOverlap past x1 to slip under the next run, so callers pass
  // the true end.
  b.add(Shape::rect(x1 - x0 + g::kArtOverlap, 2.0f * r, p.foliage).gradient(shade(p.foliage, -0.35f), p.foliageLight).feathered(false),
        {(x0 + x1 + g::kArtOverlap) * 0.5f, cy});
  band(b, x0, x1 + g::kArtOverlap, top - 0.09f, top - 0.05f, shade(p.foliageLight, 0.25f));
  // Flanges stand 0.05 proud of the pipe above and below, and keep away from both ends so none
  // falls on a joint between runs.
  for (float x = x0 + 0.6f; x < x1 - 0.3f; x += dice.range(1.4f, 2.2f)) {
    b.rect(0.16f, 2.0f * r + 0.1f, {x, cy}, p.timber);
    b.rect(0.04f, 2.0f * r + 0.1f, {x - 0.05f, cy}, shade(p.timber, 0.25f));
    if (dice.chance(0.25f)) b.ellipse(0.12f, 0.05f, {x + 0.3f, cy - r * 0.6f}, p.rockShade);  // a rust stain
  }
}

void pipeRiser(ShapeBuilder& b, float x, float bottom, float top, bool elbowRight, const Palette& p) {
  const float r = kPipeRadius;
  // The shaft ends at the run's centre line, not its top: with top = -1 that is -1.24. The bottom
  // must lie below that height, or the rectangle's height turns negative.
  b.rect(2.0f * r, top - r - bottom, {x, (top - r + bottom) * 0.5f}, p.foliage);
  b.gradient(shade(p.foliage, -0.3f), p.foliage);
  b.rect(0.1f, top - r - bottom, {x - r * 0.45f, (top - r + bottom) * 0.5f}, p.foliageLight);
  // The elbow rounds the joint into the run.
  b.circle(r, {x, top - r}, p.foliage);
  // Squares off the half of the circle that faces the run, leaving only the outer corner round. A
  // wrong elbowRight would round the joint on the run's side.
  b.rect(r, 2.0f * r, {x + (elbowRight ? 0.5f : -0.5f) * r, top - r}, p.foliage);
  b.rect(2.0f * r + 0.12f, 0.14f, {x, bottom + 0.4f}, p.timber);
  b.rect(2.0f * r + 0.12f, 0.14f, {x, top - r - 0.1f}, p.timber);
}

}  // namespace content::world::art
