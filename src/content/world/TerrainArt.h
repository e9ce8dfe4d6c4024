#pragma once
// The ground's own artwork, in piece coordinates (pivot at the left edge, walkable top at
// geometry::kSurfaceY): ground bodies in each family's material, the depth of a gap, the rock
// faces at its sides, platforms rising from the depth, bridges, raised base slabs and pipes.
#include "content/world/ArtDice.h"
#include "content/world/WorldFamily.h"
#include "content/world/WorldPalette.h"
#include "engine/render/Shape.h"

namespace content::world::art {

/// Solid ground from x0 to x1, its top at `top` (usually the surface), down below the view.
/// Callers extend x1 by geometry::kArtOverlap where the ground runs on into the next piece.
void groundBody(engine::ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice);
/// The depth of a gap from x0 to x1: the abyss darkening downward (or water, for the swamp).
void gapDepth(engine::ShapeBuilder& b, Family family, float x0, float x1, const Palette& p);
/// A rough rock face where ground ends at a gap; `right`: the gap lies to the right of x.
void cliffFace(engine::ShapeBuilder& b, Family family, float x, float top, bool right, const Palette& p, Dice& dice);
/// A free-standing platform from x0 to x1 whose top is at `top`, tapering down into the depth.
void pillar(engine::ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice);
/// A bridge deck from x0 to x1 at `top` (the family's material: timber, steel or stone).
void bridgeDeck(engine::ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p);
/// A raised base's slab from x0 to x1, its walkable top at `top`.
void baseSlab(engine::ShapeBuilder& b, Family family, float x0, float x1, float top, const Palette& p, Dice& dice);
/// A horizontal pipe from x0 to x1 whose top is at `top`, with flanges.
void pipeRun(engine::ShapeBuilder& b, float x0, float x1, float top, const Palette& p, Dice& dice);
/// A vertical pipe at x from `bottom` up to the run at `top`, with its elbow.
void pipeRiser(engine::ShapeBuilder& b, float x, float bottom, float top, bool elbowRight, const Palette& p);

/// The pipe's radius and colours.
inline constexpr float kPipeRadius = 0.24f;

}  // namespace content::world::art
