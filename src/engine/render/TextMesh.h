#pragma once
// Text placed in the world: glyph height in world units, colour, horizontal alignment about
// the object's position (centred vertically on it), lines split at newlines. Follows the
// object's full transform, so it can turn, scale and mirror with it.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class TextMesh final : public Drawable {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text, float fontSize = 0.5f) : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);
  /// Glyph height in world units.
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  TextAlign alignment() const { return align_; }
  void setAlignment(TextAlign align) { align_ = align; }
  bool bold() const { return bold_; }
  void setBold(bool bold);

  /// Size of the text block in world units.
  Vec2 size() const;

  void draw(DrawContext& context) const override;

 protected:
  Rect measureBounds() const override;

 private:
  /// Local rectangle of the block, in world units around the object's position.
  Rect localBlock() const;

  std::string text_;
  float fontSize_ = 0.5f;
  Color color_{1, 1, 1, 1};
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
  mutable bool measured_ = false;
  mutable Vec2 unitSize_{};  ///< block size at a glyph height of 1
};

}  // namespace engine
