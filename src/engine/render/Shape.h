#pragma once
// Flat vector artwork: a shape is a list of filled parts, each an outline in local units with
// its triangulation and colour. Outlines are triangulated once, when the shape is made, so a
// shape shared by many sprites costs nothing per frame beyond its transform.
//
//   auto tree = ShapeBuilder()
//       .rect(0.3f, 1.2f, {0, 0.6f}, Color::hex(0x6b4a2f))        // trunk
//       .circle(0.8f, {0, 1.7f}, Color::hex(0x3f8f4a))            // crown
//       .share();
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ShapePart {
  std::vector<Vec2> outline;                ///< local units, closed implicitly
  std::vector<std::uint16_t> triangles;     ///< indices into outline, three per triangle
  Color color{1, 1, 1, 1};
  /// When set, the part shades from `color` at its lowest point to this at its highest.
  std::optional<Color> topColor;
  /// Whether the part's edge gets a one-pixel feathered rim (smooth edges on any renderer).
  bool feather = true;
};

class Shape {
 public:
  Shape() = default;

  /// A w x h rectangle centred on the origin.
  static Shape rect(float width, float height, Color color = {});
  /// A rectangle with corners rounded by `radius` (clamped to half the shorter side).
  static Shape roundedRect(float width, float height, float radius, Color color = {});
  /// A circle around the origin. `segments` 0 picks a count that looks round at 1080p.
  static Shape circle(float radius, Color color = {}, int segments = 0);
  static Shape ellipse(float radiusX, float radiusY, Color color = {}, int segments = 0);
  /// Any simple polygon, convex or concave, either winding.
  static Shape polygon(std::span<const Vec2> points, Color color = {});
  static Shape polygon(std::initializer_list<Vec2> points, Color color = {});

  /// Moves, turns (degrees, counter-clockwise about the origin) or scales every part.
  Shape& translate(Vec2 offset);
  Shape& rotate(float degrees);
  Shape& scale(Vec2 factors);
  /// Gives every part one colour / a vertical gradient from `bottom` to `top`.
  Shape& fill(Color color);
  Shape& gradient(Color bottom, Color top);
  Shape& feathered(bool on);
  /// Appends the parts of `other`, drawn above the parts already here.
  Shape& append(const Shape& other);

  const std::vector<ShapePart>& parts() const { return parts_; }
  bool empty() const { return parts_.empty(); }
  /// Local bounds of every part (measured once, until the outlines change).
  Rect bounds() const;

  /// A segment count for an arc of `radius` units sweeping `degrees`, fine enough for 1080p.
  static int segmentsFor(float radius, float degrees = 360.0f);

 private:
  friend class ShapeBuilder;  // shades the parts it added last
  static Shape fromOutline(std::vector<Vec2> outline, Color color);
  Rect measureBounds() const;

  std::vector<ShapePart> parts_;
  // A shape shared by a template's every copy is measured once, not once per copy.
  mutable Rect bounds_{};
  mutable bool boundsKnown_ = false;
};

/// Builds a composite shape part by part; each part has its own offset and colour, later parts
/// draw over earlier ones.
class ShapeBuilder {
 public:
  ShapeBuilder& rect(float width, float height, Vec2 center, Color color);
  ShapeBuilder& roundedRect(float width, float height, float radius, Vec2 center, Color color);
  ShapeBuilder& circle(float radius, Vec2 center, Color color);
  ShapeBuilder& ellipse(float radiusX, float radiusY, Vec2 center, Color color);
  /// Points are relative to `offset`.
  ShapeBuilder& polygon(std::initializer_list<Vec2> points, Color color, Vec2 offset = {});
  ShapeBuilder& polygon(std::span<const Vec2> points, Color color, Vec2 offset = {});
  /// Any shape, turned by `degrees` and then moved by `offset`.
  ShapeBuilder& add(const Shape& shape, Vec2 offset = {}, float degrees = 0.0f);
  /// Shades the part added last from `bottom` to `top`.
  ShapeBuilder& gradient(Color bottom, Color top);

  Shape build() const { return shape_; }
  std::shared_ptr<const Shape> share() const { return std::make_shared<const Shape>(shape_); }

 private:
  ShapeBuilder& push(Shape part, Vec2 offset);
  Shape shape_;
  std::size_t lastPartBegin_ = 0;
};

}  // namespace engine
