#pragma once
// A plate drawn behind what its widget shows: a rounded rectangle (or a disc) `margin` reference
// pixels larger than the widget on every side. Added to an object before its image, it is drawn
// first, so the image reads over it whatever lies behind the HUD (the sky, snow, fog). It is not
// an Image, so code that looks for the object's image finds the picture, not the plate.
#include "engine/ui/Graphic.h"

namespace content {

class Backing final : public engine::Graphic {
 public:
  Backing(engine::Color color, float margin, float radius, bool disc = false)
      : Graphic(color, false), margin_(margin), radius_(radius), disc_(disc) {}

  void draw(engine::WidgetPainter& painter, const engine::Rect& localRect) override;

 private:
  float margin_;
  float radius_;
  bool disc_;
};

}  // namespace content
