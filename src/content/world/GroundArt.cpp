/*
 * Paints the ground of a piece from the walks and gaps in its plan. What is added to the shape
 * later covers what came earlier, so paintGround adds scenery first, then the depth of the gaps,
 * then ground bodies, pillars and cliff faces. A single Dice runs through all of it, so an extra
 * roll in the scenery also alters the ground painted after it. Bridges take a path of their own,
 * with two banks around the first gap.
 */
#include "content/world/GroundArt.h"

#include <algorithm>

#include "content/world/ArtDice.h"
#include "content/world/PropArt.h"
#include "content/world/TerrainArt.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldPalette.h"

namespace content::world {
namespace {

using engine::ShapeBuilder;
namespace g = geometry;
using art::Dice;

/// Scenery behind one stretch of ground, drawn before the ground so the lip hides its roots.
void dress(ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice) {
  const float length = x1 - x0;
  // Also keeps the range in `at` the right way round, since 0.3 comes off each end. Platforms
  // arrive here already cut by 0.2 a side, so one narrower than 1.2 stays bare.
  if (length < 0.8f) return;
  auto at = [&] { return dice.range(x0 + 0.3f, x1 - 0.3f); };
  // About one item per 1.6 of length and never none: 5.0 gives 3, and a bridge end of 1.3 gives 1.
  const int many = std::max(1, static_cast<int>(length / 1.6f));
  switch (family) {
    case Family::Mountain:
      for (int i = 0; i < many; ++i)
        if (dice.chance(0.55f)) art::pine(b, at(), top - 0.05f, dice.range(1.1f, 2.3f), p, dice.range(-0.15f, 0.05f));
      for (int i = 0; i < many; ++i) art::tuft(b, at(), top, p.foliageLight, dice.range(0.8f, 1.3f));
      if (dice.chance(0.5f)) art::flower(b, at(), top - 0.02f, p);
      if (dice.chance(0.3f)) art::boulder(b, at(), top - 0.08f, dice.range(0.15f, 0.28f), p, dice);
      break;
    case Family::Cliff:
      for (int i = 0; i < many; ++i)
        if (dice.chance(0.35f)) art::cactus(b, at(), top - 0.05f, dice.range(0.5f, 1.0f), p);
      for (int i = 0; i < many; ++i) art::tuft(b, at(), top, p.foliageLight, dice.range(0.7f, 1.1f));
      if (dice.chance(0.4f)) art::boulder(b, at(), top - 0.08f, dice.range(0.18f, 0.32f), p, dice);
      break;
    case Family::Fog:
      // Trees and lanterns are rolled once per stretch, however long it is; only the tufts grow in
      // number with the length.
      if (dice.chance(0.5f)) art::deadTree(b, at(), top - 0.05f, dice.range(1.2f, 2.1f), p, dice);
      if (dice.chance(0.35f)) art::lantern(b, at(), top - 0.02f, p);
      for (int i = 0; i < many; ++i) art::tuft(b, at(), top, p.foliageLight, dice.range(0.8f, 1.2f));
      if (dice.chance(0.4f)) art::boulder(b, at(), top - 0.08f, dice.range(0.15f, 0.25f), p, dice);
      break;
    case Family::Swamp:
      for (int i = 0; i < many; ++i) art::reeds(b, at(), top - 0.02f, p, dice);
      if (dice.chance(0.4f)) art::deadTree(b, at(), top - 0.05f, dice.range(1.0f, 1.8f), p, dice);
      if (dice.chance(0.5f)) art::mushroom(b, at(), top - 0.02f, dice.range(0.2f, 0.3f), p);
      break;
    case Family::Wood:
      for (int i = 0; i < many; ++i) art::fern(b, at(), top - 0.02f, dice.range(0.4f, 0.7f), p);
      for (int i = 0; i < many; ++i)
        if (dice.chance(0.5f)) art::mushroom(b, at(), top - 0.02f, dice.range(0.18f, 0.32f), p);
      if (dice.chance(0.3f)) art::roundTree(b, at(), top - 0.05f, dice.range(1.4f, 2.0f), p, dice);
      break;
    case Family::Pipeline:
      if (dice.chance(0.5f)) art::barrel(b, at(), top - 0.02f, p);
      if (dice.chance(0.4f)) art::crate(b, at(), top - 0.02f, dice.range(0.3f, 0.45f), p);
      if (dice.chance(0.4f)) {
        // Kept in a variable because `at` rolls a new place on each call, and the post, its
        // crossbar and the glow must line up.
        const float x = at();
        art::post(b, x, top, top + dice.range(1.0f, 1.6f), 0.08f, p);
        b.rect(0.5f, 0.06f, {x, top + 1.0f}, p.timberShade);
        art::glow(b, x, top + 1.1f, 0.35f, p.accent, 0.2f);
      }
      for (int i = 0; i < many; ++i) art::tuft(b, at(), top, p.foliage, dice.range(0.6f, 0.9f));
      break;
    case Family::Cave:
    case Family::Climax:
      for (int i = 0; i < many; ++i)
        if (dice.chance(0.45f)) {
          // A darkened copy sets the stalagmites back from the ground; the family's shared palette
          // must not change.
          Palette dim = p;
          dim.rock = shade(p.rockShade, -0.2f);
          art::stalagmite(b, at(), top - 0.05f, dice.range(0.3f, 0.6f), dice.range(0.6f, 1.5f), dim);
        }
      for (int i = 0; i < many; ++i)
        if (dice.chance(0.5f)) {
          const float x = at();
          art::glow(b, x, top + 0.2f, 0.4f, p.accent, 0.18f);
          art::crystal(b, x, top - 0.03f, dice.range(0.25f, 0.5f), p.accent, p.accentLight, dice);
        }
      for (int i = 0; i < many; ++i) art::tuft(b, at(), top, p.foliageLight, dice.range(0.6f, 1.0f));
      break;
  }
}

// A platform touches neither end of the piece: in a piece 10 wide, a walk from 4 to 6 is one and a
// walk from 0 to 4 is not. The 0.01 absorbs rounding in the plan.
bool isPlatform(const Walk& w, const PiecePlan& plan) { return w.from > 0.01f && w.to < plan.width - 0.01f; }

}  // namespace

// With `bridge` set the plan must have at least one gap, as the first is read without a check. The
// same plan, family and seed repeat the same sequence of rolls.
std::shared_ptr<const engine::Shape> paintGround(const PiecePlan& plan, Family family, std::uint32_t seed, bool bridge) {
  const Palette& p = paletteOf(family);
  Dice dice(seed);
  ShapeBuilder b;
  for (const Walk& w : plan.walks) {
    if (bridge) {
      // Compares addresses, not values, to recognise the first walk; its top serves for the
      // scenery at both ends.
      if (&w != &plan.walks.front()) break;  // a bridge's two ends are dressed once
      dress(b, family, 0.0f, 1.3f, w.top, p, dice);
      dress(b, family, plan.width - 1.3f, plan.width, w.top, p, dice);
    } else {
      dress(b, family, w.from + (isPlatform(w, plan) ? 0.2f : 0.0f), w.to - (isPlatform(w, plan) ? 0.2f : 0.0f), w.top, p,
            dice);
    }
  }
  // One depth under the whole piece: platforms taper into it and must not show the sky below.
  if (!plan.gaps.empty() && !plan.underOnZeroLine) art::gapDepth(b, family, 0.0f, plan.width, p);
  // The depth is already in the shape here, so the banks and faces below are drawn over its edges.
  if (bridge) {
    const Gap& chasm = plan.gaps.front();
    art::groundBody(b, family, 0.0f, chasm.from, g::kSurfaceY, p, dice);
    art::groundBody(b, family, chasm.to, plan.width + g::kGroundRunOn, g::kSurfaceY, p, dice);
    // The flag tells which side the ground is on: true where it ends at a gap to its right, false
    // where it begins after one.
    art::cliffFace(b, family, chasm.from, g::kSurfaceY, true, p, dice);
    art::cliffFace(b, family, chasm.to, g::kSurfaceY, false, p, dice);
    return b.share();
  }
  for (const Walk& w : plan.walks) {
    if (isPlatform(w, plan)) {
      art::pillar(b, family, w.from, w.to, w.top, p, dice);
      continue;
    }
    // Ground that reaches the piece's right end is painted kGroundRunOn further to cover the seam
    // with the next piece; ground that stops at a gap must end exactly at its edge.
    const bool runsOn = w.to >= plan.width - 0.01f;
    art::groundBody(b, family, w.from, runsOn ? w.to + g::kGroundRunOn : w.to, w.top, p, dice);
    // Faces belong only at inner edges. In a piece 10 wide, a walk from 0 to 4 gets one at 4, and
    // a walk over the full width gets none.
    if (w.from > 0.01f) art::cliffFace(b, family, w.from, w.top, false, p, dice);
    if (w.to < plan.width - 0.01f) art::cliffFace(b, family, w.to, w.top, true, p, dice);
  }
  return b.share();
}

// Paints as a separate shape the depth that paintGround leaves out when underOnZeroLine is set. It
// rolls no dice, so it needs no seed.
std::shared_ptr<const engine::Shape> paintChasm(const PiecePlan& plan, Family family) {
  ShapeBuilder b;
  art::gapDepth(b, family, 0.0f, plan.width, paletteOf(family));
  return b.share();
}

}  // namespace content::world
