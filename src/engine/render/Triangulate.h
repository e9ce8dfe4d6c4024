#pragma once
// Polygon triangulation for vector artwork.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Twice the signed area of a closed outline: positive when counter-clockwise.
float signedArea2(std::span<const Vec2> outline);

/// Triangulates a simple polygon (convex or concave, either winding, no self-crossings): a fan
/// when it is convex, else by ear clipping. Returns indices into `outline`, three per triangle, every triangle
/// counter-clockwise. Repeated and collinear points are tolerated; fewer than three distinct
/// points give no triangles.
std::vector<std::uint16_t> triangulate(std::span<const Vec2> outline);

}  // namespace engine
