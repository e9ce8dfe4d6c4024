#pragma once
// A line or block of text in its widget's rect (DejaVu Sans through the renderer). The font size
// is the glyph height in reference pixels; alignment places the text in the rect, and with
// wrapping on, lines break at the rect's width. Texts let presses through unless made raycast
// targets, so a label never steals a press from the button under it.
#include <string>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 36.0f, Color color = {1, 1, 1, 1})
      : Graphic(color, false), text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  /// Glyph height in reference pixels (never below 0).
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { fontSize_ = size > 0.0f ? size : 0.0f; }
  TextAlign alignment() const { return align_; }
  void setAlignment(TextAlign align) { align_ = align; }
  TextVAlign verticalAlignment() const { return valign_; }
  void setVerticalAlignment(TextVAlign valign) { valign_ = valign; }
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { wrap_ = wrap; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }

  /// The size the text takes in reference pixels, wrapped at the rect's width when wrapping is
  /// on. Works without a window.
  Vec2 preferredSize() const;

  void draw(WidgetPainter& painter, const Rect& localRect) override;

 private:
  TextStyle style(float size, Color color) const;

  std::string text_;
  float fontSize_;
  TextAlign align_ = TextAlign::Center;
  TextVAlign valign_ = TextVAlign::Middle;
  bool wrap_ = false;
  bool bold_ = false;
};

}  // namespace engine
