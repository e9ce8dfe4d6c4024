#pragma once
// The renderer's painter as widgets see it while the canvas is drawn: the current widget's map
// from its own space (reference pixels, origin at the pivot) to the screen, the opacity of the
// groups around it, and a clip stack that intersects nested clips.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {

class WidgetPainter {
 public:
  explicit WidgetPainter(Painter& painter) : painter_(painter) {}

  Painter& painter() { return painter_; }
  /// Local (reference pixels) to screen pixels for the widget being drawn.
  const Affine& matrix() const { return matrix_; }
  void setMatrix(const Affine& m) { matrix_ = m; }
  /// Opacity of the canvas groups around the widget, 0..1.
  float groupAlpha() const { return groupAlpha_; }
  void setGroupAlpha(float alpha) { groupAlpha_ = alpha; }

  /// Bounds of a local rect on the screen.
  Rect toScreen(const Rect& local) const;
  Vec2 toScreenPoint(Vec2 local) const { return matrix_.apply(local); }
  /// Whether local rects stay axis-aligned on the screen (no rotation).
  bool keepsAxes() const;
  /// Screen pixels per local reference pixel.
  float lengthScale() const;

  /// Clips further drawing to a screen rect, within any clip already pushed.
  void pushClip(const Rect& screenRect);
  void popClip();
  /// The current clip on the screen, or none.
  const Rect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

 private:
  Painter& painter_;
  Affine matrix_{};
  float groupAlpha_ = 1.0f;
  std::vector<Rect> clips_;
};

}  // namespace engine
