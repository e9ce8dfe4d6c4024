/*
 * Builds flat shapes as lists of parts and edits them in place. The factory functions make an
 * outline and hand it to `fromOutline`, which triangulates it once; moving, turning or scaling
 * then changes only the points, since the triangles are indices into them. Bounds are measured on
 * demand and kept until an outline edit or an append clears `boundsKnown_`, while colour and
 * feather edits leave them alone. ShapeBuilder makes each piece around its own origin, moves it
 * into place and appends it, remembering where the latest piece begins so that a gradient can
 * shade just that one.
 */
#include "engine/render/Shape.h"

#include <cmath>
#include <unordered_map>

#include "engine/render/Triangulate.h"

namespace engine {
namespace {

// About 110 pixels per unit at 1080p with the usual camera; arcs aim at edges of ~5 pixels.
constexpr float kReferencePixelsPerUnit = 110.0f;
constexpr float kTargetEdgePixels = 5.0f;

void appendArc(std::vector<Vec2>& out, Vec2 center, float rx, float ry, float fromDeg, float sweepDeg, int segments) {
  // Writes `segments` + 1 points, both ends included, so consecutive arcs can be joined by
  // straight sides.
  for (int i = 0; i <= segments; ++i) {
    float a = (fromDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
    out.push_back({center.x + rx * std::cos(a), center.y + ry * std::sin(a)});
  }
}

}  // namespace

int Shape::segmentsFor(float radius, float degrees) {
  float arcPixels = std::fabs(radius) * kReferencePixelsPerUnit * std::fabs(degrees) * kDegToRad;
  // No edge spans more than 30 degrees until the cap of 128 applies. A full circle of radius 0.5
  // is about 346 reference pixels round and gets 70 segments; a 90 degree corner of radius 0.05
  // asks for 2 but gets the minimum of 3.
  int minimum = std::max(2, static_cast<int>(std::ceil(std::fabs(degrees) / 30.0f)));
  return std::clamp(static_cast<int>(std::ceil(arcPixels / kTargetEdgePixels)), minimum, 128);
}

Shape Shape::fromOutline(std::vector<Vec2> outline, Color color) {
  Shape s;
  ShapePart part;
  // Must come before the move below, which empties `outline`.
  part.triangles = triangulate(outline);
  part.outline = std::move(outline);
  part.color = color;
  s.parts_.push_back(std::move(part));
  return s;
}

Shape Shape::rect(float width, float height, Color color) {
  float hw = width * 0.5f, hh = height * 0.5f;
  return fromOutline({{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, color);
}

Shape Shape::roundedRect(float width, float height, float radius, Color color) {
  float hw = width * 0.5f, hh = height * 0.5f;
  // At half the shorter side the straight stretches along that side vanish, and a square becomes a
  // circle.
  float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  if (r <= 0.0f) return rect(width, height, color);
  int seg = segmentsFor(r, 90.0f);
  std::vector<Vec2> outline;
  // The corners go counter-clockwise from the bottom right, each arc beginning where the straight
  // side after the previous one ends.
  appendArc(outline, {hw - r, -hh + r}, r, r, -90.0f, 90.0f, seg);
  appendArc(outline, {hw - r, hh - r}, r, r, 0.0f, 90.0f, seg);
  appendArc(outline, {-hw + r, hh - r}, r, r, 90.0f, 90.0f, seg);
  appendArc(outline, {-hw + r, -hh + r}, r, r, 180.0f, 90.0f, seg);
  return fromOutline(std::move(outline), color);
}

Shape Shape::circle(float radius, Color color, int segments) { return ellipse(radius, radius, color, segments); }

namespace {
/// The cosines and sines of a full turn cut into `segments` steps. Scenes draw thousands of
/// ellipses from a few dozen step counts, so each table is worked out once.
const std::vector<Vec2>& unitTurn(int segments) {
  // One set of tables per thread, so no lock is needed. The returned reference survives later
  // insertions, because unordered_map does not move its elements when it rehashes.
  thread_local std::unordered_map<int, std::vector<Vec2>> tables;
  std::vector<Vec2>& table = tables[segments];
  // Empty means `tables[segments]` has just been created. The caller passes at least 3, so a
  // filled table is not empty.
  if (table.empty()) {
    table.reserve(static_cast<std::size_t>(segments));
    // Stops short of the full turn: outlines close implicitly, and a last point at 360 degrees
    // would repeat the first.
    for (int i = 0; i < segments; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      table.push_back({std::cos(a), std::sin(a)});
    }
  }
  return table;
}
}  // namespace

Shape Shape::ellipse(float radiusX, float radiusY, Color color, int segments) {
  // Counts below 3 can't enclose an area and select the automatic count, taken from the larger
  // radius so the flatter sides are fine enough too. An explicit count is used as given, without
  // the cap of 128.
  int seg = segments >= 3 ? segments : std::max(12, segmentsFor(std::max(radiusX, radiusY)));
  std::vector<Vec2> outline;
  outline.reserve(static_cast<std::size_t>(seg));
  for (Vec2 turn : unitTurn(seg)) outline.push_back({radiusX * turn.x, radiusY * turn.y});
  return fromOutline(std::move(outline), color);
}

Shape Shape::polygon(std::span<const Vec2> points, Color color) {
  // The points are copied, so the caller's buffer need not outlive the call. Triangle indices are
  // 16 bits wide, which limits an outline to 65536 points.
  return fromOutline(std::vector<Vec2>(points.begin(), points.end()), color);
}

Shape Shape::polygon(std::initializer_list<Vec2> points, Color color) {
  return polygon(std::span<const Vec2>(points.begin(), points.size()), color);
}

Shape& Shape::translate(Vec2 offset) {
  // Any method that changes outlines or the list of parts has to clear this, or `bounds` returns
  // the old rectangle.
  boundsKnown_ = false;
  for (auto& part : parts_)
    for (auto& p : part.outline) p += offset;
  return *this;
}

Shape& Shape::rotate(float degrees) {
  boundsKnown_ = false;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  // Counter-clockwise with y up: 90 degrees takes (1, 0) to (0, 1). Both new coordinates are
  // computed from the old point before it is assigned.
  for (auto& part : parts_)
    for (auto& p : part.outline) p = {c * p.x - s * p.y, s * p.x + c * p.y};
  return *this;
}

Shape& Shape::scale(Vec2 factors) {
  boundsKnown_ = false;
  for (auto& part : parts_)
    for (auto& p : part.outline) p = {p.x * factors.x, p.y * factors.y};
  // A mirror turns the winding over; triangles stay valid, only their facing changes, which
  // does not matter for flat fills.
  return *this;
}

Shape& Shape::fill(Color color) {
  for (auto& part : parts_) {
    part.color = color;
    // Without this a part shaded earlier would keep its gradient's top colour.
    part.topColor.reset();
  }
  return *this;
}

Shape& Shape::gradient(Color bottom, Color top) {
  for (auto& part : parts_) {
    part.color = bottom;
    part.topColor = top;
  }
  return *this;
}

Shape& Shape::feathered(bool on) {
  for (auto& part : parts_) part.feather = on;
  return *this;
}

Shape& Shape::append(const Shape& other) {
  boundsKnown_ = false;
  // Triangles can be copied unchanged because their indices count within their own part's outline.
  parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
  return *this;
}

Rect Shape::bounds() const {
  if (!boundsKnown_) {
    bounds_ = measureBounds();
    boundsKnown_ = true;
  }
  return bounds_;
}

Rect Shape::measureBounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& part : parts_) {
    for (Vec2 p : part.outline) {
      // Starting from the first point keeps the origin out of the result: points with x from 2 to
      // 3 give x 2 and width 1. A shape without points gives an empty rectangle at the origin.
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// ShapeBuilder ---------------------------------------------------------------------------

ShapeBuilder& ShapeBuilder::push(Shape part, Vec2 offset) {
  // Taken before the append, so it is the index of the first new part. Adding a three-part shape
  // to a builder holding two sets it to 2, and `gradient` then shades parts 2 to 4.
  lastPartBegin_ = shape_.parts().size();
  shape_.append(part.translate(offset));
  return *this;
}

ShapeBuilder& ShapeBuilder::rect(float width, float height, Vec2 center, Color color) {
  return push(Shape::rect(width, height, color), center);
}

ShapeBuilder& ShapeBuilder::roundedRect(float width, float height, float radius, Vec2 center, Color color) {
  return push(Shape::roundedRect(width, height, radius, color), center);
}

ShapeBuilder& ShapeBuilder::circle(float radius, Vec2 center, Color color) {
  return push(Shape::circle(radius, color), center);
}

ShapeBuilder& ShapeBuilder::ellipse(float radiusX, float radiusY, Vec2 center, Color color) {
  return push(Shape::ellipse(radiusX, radiusY, color), center);
}

ShapeBuilder& ShapeBuilder::polygon(std::initializer_list<Vec2> points, Color color, Vec2 offset) {
  return push(Shape::polygon(points, color), offset);
}

ShapeBuilder& ShapeBuilder::polygon(std::span<const Vec2> points, Color color, Vec2 offset) {
  return push(Shape::polygon(points, color), offset);
}

ShapeBuilder& ShapeBuilder::add(const Shape& shape, Vec2 offset, float degrees) {
  Shape copy = shape;
  // Turning comes before the move in `push`; the other way round, the offset itself would swing
  // about the origin.
  copy.rotate(degrees);
  return push(std::move(copy), offset);
}

ShapeBuilder& ShapeBuilder::gradient(Color bottom, Color top) {
  auto& parts = shape_.parts_;  // colours only: the bounds stand
  // Each part shades over its own height, and before anything is added the loop does nothing.
  for (std::size_t i = lastPartBegin_; i < parts.size(); ++i) {
    parts[i].color = bottom;
    parts[i].topColor = top;
  }
  return *this;
}

}  // namespace engine
