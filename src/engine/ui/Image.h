#pragma once
// A flat shape filling its widget's rect: rectangle, rounded rectangle, circle (the largest that
// fits, centred) or convex polygons given in rect coordinates (0..1 across, 0..1 up), which is
// how icons and glyphs are drawn. A fill method shows only part of it: horizontal fills from the
// left, vertical from the bottom, radial as a pie from the top, clockwise.
//
//   auto& bar = o.addComponent<Image>(Color::hex(0x5ad16a));
//   bar.setFillMethod(FillMethod::Horizontal);
//   bar.setFillAmount(health / 100.0f);
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Polygon };

enum class FillMethod {
  None,        ///< the whole shape, whatever the fill amount
  Horizontal,  ///< left to right
  Vertical,    ///< bottom to top
  Radial360,   ///< a pie from the top, clockwise
};

class Image final : public Graphic {
 public:
  explicit Image(Color color = {1, 1, 1, 1}) : Graphic(color, true) {}

  ImageShape shape() const { return shape_; }
  void setShape(ImageShape shape) { shape_ = shape; }
  /// Corner radius of the rounded rectangle, reference pixels (at most half the shorter side).
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float radius) { cornerRadius_ = radius; }
  /// Shorthand: a rounded rectangle with this corner radius.
  void setRounded(float radius);

  /// Convex parts in rect coordinates (0..1); setting or adding one makes the shape a polygon.
  const std::vector<std::vector<Vec2>>& polygons() const { return polygons_; }
  void setPolygon(std::vector<Vec2> points);
  void addPolygon(std::vector<Vec2> points);

  /// 0..1 (clamped); used by every fill method except None.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }

  void draw(WidgetPainter& painter, const Rect& localRect) override;

 private:
  void drawShape(WidgetPainter& painter, const Rect& r, Color c) const;
  void drawRectangle(WidgetPainter& painter, const Rect& r, Color c) const;
  void drawLinearFill(WidgetPainter& painter, const Rect& r, Color c) const;
  void drawRadialFill(WidgetPainter& painter, const Rect& r, Color c) const;

  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0.0f;
  std::vector<std::vector<Vec2>> polygons_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::None;
};

}  // namespace engine
