/*
 * Holds the settings of a flat shape and paints it in the widget's local rect. Drawing works out
 * the final colour first, then goes to the whole shape, a linear fill or a radial fill according
 * to the fill method and amount. Both linear and whole-shape drawing share the same helpers, so a
 * partly filled bar matches its full form. The helpers take reference-pixel rects and convert to
 * screen space just before handing them to the low-level painter.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/WidgetGeometry.h"
#include "engine/ui/WidgetPainter.h"

namespace engine {

void Image::setRounded(float radius) {
  shape_ = ImageShape::RoundedRectangle;
  cornerRadius_ = radius;
}

// The points arrive by value, so a caller may pass an element of polygons() even though the list
// is cleared first.
void Image::setPolygon(std::vector<Vec2> points) {
  polygons_.clear();
  addPolygon(std::move(points));
}

void Image::addPolygon(std::vector<Vec2> points) {
  shape_ = ImageShape::Polygon;
  polygons_.push_back(std::move(points));
}

// NaN is tested separately because clamping works by comparisons, which are false for NaN; it
// counts as empty.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

void Image::draw(WidgetPainter& painter, const Rect& localRect) {
  Color c = drawnColor(painter.groupAlpha());
  if (c.a <= 0.0f || localRect.width <= 0.0f || localRect.height <= 0.0f) return;
  // A full amount takes the whole-shape path, with no clip or sector; an amount of 0 matches
  // neither branch and draws nothing.
  if (fillMethod_ == FillMethod::None || fillAmount_ >= 1.0f) {
    drawShape(painter, localRect, c);
  } else if (fillAmount_ > 0.0f) {
    if (fillMethod_ == FillMethod::Radial360)
      drawRadialFill(painter, localRect, c);
    else
      drawLinearFill(painter, localRect, c);
  }
}

void Image::drawShape(WidgetPainter& painter, const Rect& r, Color c) const {
  Painter& p = painter.painter();
  switch (shape_) {
    case ImageShape::Rectangle:
      drawRectangle(painter, r, c);
      break;
    case ImageShape::RoundedRectangle: {
      // Limits the radius so opposite corners cannot overlap: a 100 by 40 rect with radius 30 uses
      // 20.
      float radius = std::min(cornerRadius_, 0.5f * std::min(r.width, r.height));
      p.fillRoundedRect(painter.toScreen(r), radius * painter.lengthScale(), c);
      break;
    }
    case ImageShape::Circle:
      p.fillCircle(painter.toScreenPoint(r.center()), 0.5f * std::min(r.width, r.height) * painter.lengthScale(), c);
      break;
    case ImageShape::Polygon:
      for (const auto& part : polygons_) {
        if (part.size() < 3) continue;
        std::vector<Vec2> screen;
        screen.reserve(part.size());
        // Rect coordinates scale with the widget: (0.5, 1) in the rect {-50, -20, 100, 40} becomes
        // (0, 20).
        for (Vec2 u : part) screen.push_back(painter.toScreenPoint({r.x + u.x * r.width, r.y + u.y * r.height}));
        p.fillPolygon(screen, c);
      }
      break;
  }
}

void Image::drawRectangle(WidgetPainter& painter, const Rect& r, Color c) const {
  // An axis-aligned Rect cannot describe a turned rectangle, so that case goes out as a
  // four-cornered polygon.
  if (painter.keepsAxes()) {
    painter.painter().fillRect(painter.toScreen(r), c);
    return;
  }
  auto corners = mappedCorners(painter.matrix(), r);
  painter.painter().fillPolygon(corners, c);
}

// A plain rectangle is drawn shorter; any other shape is drawn whole inside a clip.
void Image::drawLinearFill(WidgetPainter& painter, const Rect& r, Color c) const {
  // Only the extent shrinks while x and y stay, which keeps the left or bottom edge fixed: width
  // 200 at 0.25 leaves the leftmost 50.
  Rect part = r;
  if (fillMethod_ == FillMethod::Horizontal)
    part.width *= fillAmount_;
  else
    part.height *= fillAmount_;
  if (shape_ == ImageShape::Rectangle) {
    drawRectangle(painter, part, c);
    return;
  }
  painter.pushClip(painter.toScreen(part));
  // Draws with the full rect, not the part, so corners and polygons keep their proportions as the
  // amount changes.
  drawShape(painter, r, c);
  painter.popClip();
}

// The pie starts at the widget's own top and turns clockwise as the widget sees it; a mirrored
// widget turns the other way on the screen.
void Image::drawRadialFill(WidgetPainter& painter, const Rect& r, Color c) const {
  Vec2 up = painter.matrix().applyVector({0.0f, 1.0f});
  float top = std::atan2(up.y, up.x) * kRadToDeg;
  float sweep = 360.0f * fillAmount_;
  // For an upright widget top is 90 degrees; at a quarter fill the sector runs from 0 to 90, the
  // first clockwise quarter. Mirrored, it starts at top instead.
  float start = painter.matrix().determinant() >= 0.0f ? top - sweep : top;
  Vec2 centre = painter.toScreenPoint(r.center());
  Painter& p = painter.painter();
  if (shape_ == ImageShape::Circle) {
    p.fillSector(centre, 0.5f * std::min(r.width, r.height) * painter.lengthScale(), start, sweep, c);
    return;
  }
  // Half the diagonal is the distance from centre to corner, so the sector reaches the corners: a
  // 6 by 8 rect needs 5. The clip cuts off what sticks out past the sides.
  float halfDiagonal = 0.5f * std::sqrt(r.width * r.width + r.height * r.height);
  painter.pushClip(painter.toScreen(r));
  p.fillSector(centre, halfDiagonal * painter.lengthScale(), start, sweep, c);
  painter.popClip();
}

}  // namespace engine
