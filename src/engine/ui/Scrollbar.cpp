/*
 * Keeps a value and a handle size, and shows them by moving the handle's anchors within its
 * parent. Pointer input takes the reverse path, from a screen point to a value. Both meet in set,
 * which updates the handle before notifying listeners.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::setSize(float size) {
  size_ = std::isnan(size) ? 0.0f : clamp01(size);
  updateVisuals();
}

void Scrollbar::set(float value, bool notify) {
  if (std::isnan(value)) return;
  float v = clamp01(value);
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handle_.get();
  if (!handle) return;
  int axis = slide::axis(direction_);
  float start = value_ * (1.0f - size_);
  // Mirrors the handle within the track: value 0.25 with size 0.2 starts at 0.2, or at 0.6 when
  // reversed.
  if (slide::reversed(direction_)) start = 1.0f - size_ - start;
  Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
  slide::setAlong(lo, axis, start);
  slide::setAlong(hi, axis, start + size_);
  handle->setAnchors(lo, hi);
}

// The handle's centre travels from half a handle in from the start to half a handle in from
// the end; a handle as long as the track cannot move.
void Scrollbar::followPointer(Vec2 screenPoint) {
  RectTransform* handle = handle_.get();
  GameObject* trackObject = handle ? handle->gameObject().parent() : nullptr;
  RectTransform* track = trackObject ? trackObject->getComponent<RectTransform>() : nullptr;
  if (!track) return;
  int axis = slide::axis(direction_);
  Rect r = track->rect();
  float length = slide::rectLength(r, axis);
  float travel = length * (1.0f - size_);
  if (travel <= 0.0f) return;
  Vec2 local = track->screenToLocal(screenPoint) - grabOffset_;
  float centre = slide::along(local, axis) - slide::rectStart(r, axis);
  // On a track of 200 with size 0.2 the handle is 40 and travel 160, so a centre at 100 gives (100
  // - 20) / 160 = 0.5.
  float v = clamp01((centre - 0.5f * length * size_) / travel);
  setValue(slide::reversed(direction_) ? 1.0f - v : v);
}

}  // namespace engine
