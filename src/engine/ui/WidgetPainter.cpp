/*
 * Maps widget rects to the screen through the current matrix and keeps clips_ in step with the
 * underlying painter's clips.
 */
#include "engine/ui/WidgetPainter.h"

#include "engine/ui/WidgetGeometry.h"

namespace engine {

Rect WidgetPainter::toScreen(const Rect& local) const { return screenBounds(matrix_, local); }

bool WidgetPainter::keepsAxes() const { return engine::keepsAxes(matrix_); }

float WidgetPainter::lengthScale() const { return engine::lengthScale(matrix_); }

void WidgetPainter::pushClip(const Rect& screenRect) {
  // The top entry already lies within those below it, so one intersection is enough.
  Rect clip = clips_.empty() ? screenRect : intersection(clips_.back(), screenRect);
  clips_.push_back(clip);
  painter_.pushClip(clip);
}

void WidgetPainter::popClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  painter_.popClip();
}

}  // namespace engine
