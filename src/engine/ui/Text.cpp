/*
 * Measures and draws the string with settings from the same style(), measuring at the font size in
 * reference pixels and drawing at that size scaled to the screen.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPainter.h"

namespace engine {

TextStyle Text::style(float size, Color color) const {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.align = align_;
  s.valign = valign_;
  s.wrap = wrap_;
  s.bold = bold_;
  return s;
}

Vec2 Text::preferredSize() const {
  if (text_.empty() || fontSize_ <= 0.0f) return {};
  // Stays 0 when wrapping is off or the object has no rect.
  float wrapWidth = 0.0f;
  if (wrap_)
    if (RectTransform* rt = rectTransform()) wrapWidth = rt->rect().width;
  return Renderer::measureText(text_, style(fontSize_, color()), wrapWidth);
}

void Text::draw(WidgetPainter& painter, const Rect& localRect) {
  if (text_.empty() || fontSize_ <= 0.0f) return;
  Color c = drawnColor(painter.groupAlpha());
  if (c.a <= 0.0f) return;
  painter.painter().drawText(text_, painter.toScreen(localRect), style(fontSize_ * painter.lengthScale(), c));
}

}  // namespace engine
