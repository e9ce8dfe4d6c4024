#pragma once
#include <span>
#include <string_view>
#include "engine/core/Math.h"
namespace engine {
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };
struct TextStyle {
  float size = 32.0f;               // glyph height in screen pixels
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = false;                // wrap at the box width
  bool bold = false;
};
/// Screen-space drawing. Coordinates are screen pixels of the 16:9 game viewport, y up, origin
/// at its bottom-left corner.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void fillPolygon(std::span<const Vec2> convexPoints, Color color) = 0;
  virtual void fillRect(const Rect& rect, Color color) = 0;
  virtual void fillRoundedRect(const Rect& rect, float radius, Color color) = 0;
  virtual void fillCircle(Vec2 center, float radius, Color color) = 0;
  /// A pie slice: from startDegrees (0 = +x, counter-clockwise) sweeping sweepDegrees.
  virtual void fillSector(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color) = 0;
  virtual void drawText(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
  /// Size in pixels the text takes; with wrapWidth > 0, wrapped at that width.
  virtual Vec2 measureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0.0f) = 0;
  virtual void pushClip(const Rect& rect) = 0;
  virtual void popClip() = 0;
};
}
