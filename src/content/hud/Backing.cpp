/*
 * Draws a plate grown by the margin in the widget's units, then converts it to screen space with
 * the painter's scale.
 */
#include "content/hud/Backing.h"

#include <algorithm>

#include "engine/ui/WidgetPainter.h"

namespace content {

void Backing::draw(engine::WidgetPainter& painter, const engine::Rect& localRect) {
  const engine::Color c = drawnColor(painter.groupAlpha());
  if (c.a <= 0.0f) return;
  const engine::Rect r{localRect.x - margin_, localRect.y - margin_, localRect.width + 2.0f * margin_,
                       localRect.height + 2.0f * margin_};
  engine::Painter& p = painter.painter();
  if (disc_) {
    p.fillCircle(painter.toScreenPoint(r.center()), 0.5f * std::min(r.width, r.height) * painter.lengthScale(), c);
    return;
  }
  // A 60 by 40 plate caps its radius at 20, where its short ends become half circles.
  const float radius = std::min(radius_, 0.5f * std::min(r.width, r.height));
  p.fillRoundedRect(painter.toScreen(r), radius * painter.lengthScale(), c);
}

}  // namespace content
