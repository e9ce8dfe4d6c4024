/*
 * Makes the scenery pieces that stream past with the ground: the wood's three rows, the cave's
 * ceiling and the climax's closing set. Local painters build shapes from a width, colours and a
 * seed, and scenery wraps those shapes in a plan that pieceTemplate turns into a template. The
 * public functions build their templates on the first call and return the same ones afterwards. A
 * painter's width has to match its plan's width, or the artwork and the stream marker drift apart.
 */
#include "content/world/SceneryStreams.h"

#include <string>
#include <vector>

#include "content/world/ArtDice.h"
#include "content/world/BackdropArt.h"
#include "content/world/GroundArt.h"
#include "content/world/PieceKit.h"
#include "content/world/PropArt.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldSorting.h"

namespace content::world {
namespace {

namespace g = geometry;
using art::Dice;
using engine::Color;
using engine::ShapeBuilder;
using ShapePtr = std::shared_ptr<const engine::Shape>;

/// A row of trunks rising out of view, with leaf clusters hanging into its top.
ShapePtr trunks(float width, Color bark, Color leaves, Color light, float thickness, std::uint32_t seed) {
  Dice dice(seed);
  ShapeBuilder b;
  // Spacing is drawn anew after each trunk, and the loop stops 0.4 short of the right edge so that
  // a trunk does not start on the seam.
  for (float x = dice.range(0.3f, 1.0f); x < width - 0.4f; x += dice.range(1.6f, 2.8f)) {
    const float w = thickness * dice.range(0.8f, 1.2f);
    b.polygon({{x - w * 0.7f, g::kSurfaceY - 0.3f}, {x + w * 0.7f, g::kSurfaceY - 0.3f}, {x + w * 0.5f, g::kSurfaceY + 0.3f},
               {x + w * 0.5f, 6.5f}, {x - w * 0.5f, 6.5f}, {x - w * 0.5f, g::kSurfaceY + 0.3f}},
              bark);
    b.rect(w * 0.25f, 8.5f, {x - w * 0.25f, 2.2f}, shade(bark, 0.12f));
    if (dice.chance(0.6f)) {
      // About six trunks in ten get a branch, rising to the left or right by the sign of dir, with
      // a leaf cluster at its end.
      const float by = dice.range(0.4f, 2.6f);
      const float dir = dice.chance(0.5f) ? 1.0f : -1.0f;
      b.polygon({{x, by}, {x, by + 0.12f}, {x + dir * 0.9f, by + 0.5f}, {x + dir * 0.85f, by + 0.42f}}, bark);
      b.circle(0.35f, {x + dir * 0.9f, by + 0.55f}, leaves);
    }
  }
  // The leaves cover the trunks' tops at 6.5 only partly, but hang as low as 2.9: centre 4.0 less
  // the largest radius 1.1. The first cluster, at 0.2, spills over the left edge and so softens
  // the seam.
  for (float x = 0.2f; x < width; x += dice.range(0.7f, 1.3f)) {
    b.circle(dice.range(0.6f, 1.1f), {x, dice.range(4.0f, 5.2f)}, leaves);
    if (dice.chance(0.4f)) b.circle(0.35f, {x - 0.3f, dice.range(3.5f, 4.0f)}, light);
  }
  return b.share();
}

ShapePtr undergrowth(float width, const Palette& p, std::uint32_t seed) {
  Dice dice(seed);
  ShapeBuilder b;
  for (float x = 0.3f; x < width - 0.3f; x += dice.range(0.5f, 1.1f)) {
    const float r = dice.range(0.3f, 0.55f);
    // The centre lies 0.4 of the radius above the ground line, so a bush of radius 0.5 shows 0.7
    // and has 0.3 below the line.
    b.circle(r, {x, g::kSurfaceY + r * 0.4f}, shade(p.nearRow, dice.range(-0.1f, 0.1f)));
    if (dice.chance(0.5f)) art::fern(b, x + 0.3f, g::kSurfaceY - 0.05f, dice.range(0.5f, 0.8f), p);
  }
  return b.share();
}

ShapePtr ceiling(float width, Family family, std::uint32_t seed) {
  const Palette& p = paletteOf(family);
  Dice dice(seed);
  ShapeBuilder b;
  // The slab spans 3.2 to 6.6 in height and is wider than the piece by the art overlap, which
  // covers the joint between copies. The stalactites start at 3.25, inside it, and their tips
  // reach down to 2.05 at the lowest.
  b.add(engine::Shape::rect(width + g::kArtOverlap, 3.4f, p.rockShade).gradient(p.rock, p.abyss).feathered(false),
        {width * 0.5f, 4.9f});
  for (float x = 0.2f; x < width - 0.1f; x += dice.range(0.35f, 0.8f))
    art::stalactite(b, x, 3.25f, dice.range(0.25f, 0.55f), dice.range(0.4f, 1.2f), p);
  for (int i = 0; i < 3; ++i) {
    const float x = dice.range(0.5f, width - 0.5f);
    art::glow(b, x, 3.1f, 0.5f, p.accent, 0.2f);
    b.circle(0.06f, {x, 3.05f}, p.accentLight);
  }
  return b.share();
}

ShapePtr gate(const Palette& p) {
  ShapeBuilder b;
  // Two columns and a pointed arch of gold-veined stone, crystals burning on top.
  for (float x : {0.8f, 5.2f}) {
    b.rect(0.9f, 5.4f, {x, 0.2f}, p.rock);
    b.rect(0.3f, 5.4f, {x - 0.25f, 0.2f}, shade(p.rock, 0.15f));
    b.rect(1.2f, 0.3f, {x, g::kSurfaceY + 0.1f}, p.rockShade);
    // Five veins per column, from -1.8 to 1.8 in steps of 0.9; the next would be at 2.7, past the
    // limit.
    for (float y = -1.8f; y < 2.5f; y += 0.9f) b.rect(0.9f, 0.05f, {x, y}, p.accent.withAlpha(0.7f));
  }
  // The arch runs from 0.35 to 5.65, the outer edges of the two columns. Its peak at 3.3 and the
  // columns' tops at 2.9 are the base heights of the crystals below, so they have to move
  // together.
  b.polygon({{0.35f, 1.5f}, {5.65f, 1.5f}, {5.65f, 2.1f}, {3.0f, 3.3f}, {0.35f, 2.1f}}, p.rock);
  art::glow(b, 3.0f, 1.0f, 1.6f, p.accent, 0.12f);
  Dice dice(99);
  art::crystal(b, 0.8f, 2.9f, 0.6f, p.accent, p.accentLight, dice);
  art::crystal(b, 5.2f, 2.9f, 0.6f, p.accent, p.accentLight, dice);
  art::crystal(b, 3.0f, 3.3f, 0.7f, p.accent, p.accentLight, dice);
  return b.share();
}

ShapePtr pillars(const Palette& p) {
  ShapeBuilder b;
  Dice dice(71);
  // Four pillars, at 0.6, 3.0, 5.4 and 7.8.
  for (float x = 0.6f; x < 8.0f; x += 2.4f) {
    b.rect(0.5f, 9.0f, {x, 1.8f}, p.mid);
    art::glow(b, x, 0.6f, 0.6f, p.accent, 0.15f);
    art::crystal(b, x + 0.3f, g::kSurfaceY + 0.2f, 0.45f, p.accent, p.accentLight, dice);
  }
  return b.share();
}

ShapePtr farWall(const Palette& p) {
  ShapeBuilder b;
  Dice dice(53);
  // The panel fills the piece's full width of 9.0 and spans -3.0 to 6.0 in height; the lights
  // below stay within 0.3 to 8.7, clear of its side edges.
  b.add(engine::Shape::rect(9.0f, 9.0f, p.far).gradient(p.farShade, p.far), {4.5f, 1.5f});
  for (int i = 0; i < 18; ++i) {
    const float x = dice.range(0.3f, 8.7f), y = dice.range(-1.8f, 5.0f);
    art::glow(b, x, y, dice.range(0.2f, 0.5f), p.accent, 0.2f);
    b.circle(0.04f, {x, y}, p.accentLight);
  }
  return b.share();
}

PiecePlan scenery(const char* name, float width, int layerNumber, std::vector<ShapePtr> arts, int sortingLayer) {
  return sceneryPlan(name, width, layerNumber, std::move(arts), sortingLayer);
}

}  // namespace

std::array<engine::TemplatePtr, 3> woodStreams() {
  static const std::array<engine::TemplatePtr, 3> set = [] {
    const Palette& p = paletteOf(Family::Wood);
    std::array<engine::TemplatePtr, 3> s;
    std::vector<ShapePtr> far, mid, near;
    // Three artworks for each row, with seeds 10 to 12, 20 to 22 and 30 to 32. The rows differ in
    // width, 7, 6 and 5, so their joints do not keep falling at the same place.
    for (std::uint32_t v = 0; v < 3; ++v) {
      far.push_back(trunks(7.0f, shade(p.far, -0.25f), p.far, p.farCap, 0.35f, 10 + v));
      mid.push_back(trunks(6.0f, p.bark, p.mid, p.foliageLight, 0.5f, 20 + v));
      near.push_back(undergrowth(5.0f, p, 30 + v));
    }
    s[0] = pieceTemplate(scenery("wood far trunks", 7.0f, 12, far, sorting::kStreamFar));
    s[1] = pieceTemplate(scenery("wood trunks", 6.0f, 13, mid, sorting::kStreamMid));
    s[2] = pieceTemplate(scenery("wood undergrowth", 5.0f, 14, near, sorting::kStreamNear));
    return s;
  }();
  return set;
}

engine::TemplatePtr caveCeiling() {
  static const engine::TemplatePtr piece = pieceTemplate(
      scenery("cave ceiling", 7.0f, 16, {ceiling(7.0f, Family::Cave, 1), ceiling(7.0f, Family::Cave, 2), ceiling(7.0f, Family::Cave, 3)},
              sorting::kCeiling));
  return piece;
}

// Slot 0 stays a null template here; climaxGround makes the climax stream's piece for that slot.
// Slots 1 to 5 hold the far wall, pillars, gate, starting ground and vault.
std::array<engine::TemplatePtr, 6> closingSet() {
  static const std::array<engine::TemplatePtr, 6> set = [] {
    const Palette& p = paletteOf(Family::Climax);
    std::array<engine::TemplatePtr, 6> s;
    s[1] = pieceTemplate(scenery("climax far wall", 9.0f, 12, {farWall(p)}, sorting::kStreamFar));
    s[2] = pieceTemplate(scenery("climax pillars", 8.0f, 13, {pillars(p)}, sorting::kStreamMid));
    s[3] = pieceTemplate(scenery("climax gate", 6.0f, 14, {gate(p)}, sorting::kStreamNear));
    PiecePlan start;
    start.name = "climax ground start";
    start.width = 9.0f;
    start.walks = {{0.0f, 9.0f, g::kSurfaceY}};
    start.markerInset = g::kSlowStreamInset;  // the climax stream lays the next piece
    // Painted after the width and walks are set, since paintGround works from them.
    start.arts = {paintGround(start, Family::Climax, 4242)};
    s[4] = pieceTemplate(std::move(start));
    // The cave's ceiling painter again, in the climax palette.
    s[5] = pieceTemplate(scenery("climax vault", 8.0f, 16, {ceiling(8.0f, Family::Climax, 5)}, sorting::kCeiling));
    return s;
  }();
  return set;
}

}  // namespace content::world
