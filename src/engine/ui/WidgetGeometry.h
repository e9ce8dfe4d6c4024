#pragma once
// Small geometry helpers shared by widget layout, drawing and hit testing.
#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

/// The four corners of a rect, counter-clockwise from the lower left, through a map.
inline std::array<Vec2, 4> mappedCorners(const Affine& m, const Rect& r) {
  return {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}), m.apply({r.x, r.yMax()})};
}

/// The axis-aligned bounds of a rect seen through a map.
inline Rect screenBounds(const Affine& m, const Rect& r) { return m.boundsOf(r); }

/// The map keeps rects axis-aligned (no rotation; flips and scales are fine).
inline bool keepsAxes(const Affine& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

/// How much the map scales lengths (the mean of its two axis scales).
inline float lengthScale(const Affine& m) { return std::sqrt(std::fabs(m.determinant())); }

/// The overlap of two rects (empty, with zero size, when they do not meet).
inline Rect intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
