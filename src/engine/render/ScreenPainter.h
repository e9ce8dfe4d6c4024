#pragma once
// The Painter of the overlays: screen pixels of the game viewport (y up, origin bottom-left,
// in engine::Screen units) drawn into the letterboxed viewport of the target. Geometry is
// queued in call order and sent in batches, flushed whenever the clip changes.
#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace engine {

class TextCache;

class ScreenPainter final : public Painter {
 public:
  /// `viewport` in target pixels; `screenSize` is the size callers lay out in (engine::Screen).
  ScreenPainter(SDL_Renderer* renderer, TextCache& texts, SDL_FRect viewport, Vec2 screenSize);
  ~ScreenPainter() override;

  void fillPolygon(std::span<const Vec2> convexPoints, Color color) override;
  void fillRect(const Rect& rect, Color color) override;
  void fillRoundedRect(const Rect& rect, float radius, Color color) override;
  void fillCircle(Vec2 center, float radius, Color color) override;
  void fillSector(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color) override;
  void drawText(std::string_view utf8, const Rect& box, const TextStyle& style) override;
  Vec2 measureText(std::string_view utf8, const TextStyle& style, float wrapWidth = 0.0f) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;

  /// Sends what is queued; the painter's destructor does this too.
  void flush();
  int drawCalls() const { return drawCalls_; }

 private:
  SDL_FPoint toTarget(Vec2 screen) const;
  void fill(std::span<const Vec2> outline, Color color);
  void applyClip();

  SDL_Renderer* renderer_;
  TextCache& texts_;
  SDL_FRect viewport_;
  float scale_;   ///< target pixels per screen pixel, vertically (text and arcs follow it)
  float scaleX_;  ///< and horizontally: the same while the screen matches the viewport
  DrawList list_;
  std::vector<SDL_FPoint> scratch_;
  std::vector<Vec2> outline_;
  std::vector<Rect> clips_;  ///< in screen units, each within the one below
  int drawCalls_ = 0;
};

}  // namespace engine
