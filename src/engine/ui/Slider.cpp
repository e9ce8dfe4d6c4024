/*
 * Value changes go through set(), which moves the visuals and calls listeners only when the stored
 * value really differs. Pointer input joins the same path: followPointer() turns a screen point
 * into a 0..1 position along the track and passes it to setNormalizedValue(). Fill and handle are
 * placed through their anchors, along the slide axis alone.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const { return max_ == min_ ? 0.0f : clamp01((value_ - min_) / (max_ - min_)); }

void Slider::setNormalizedValue(float normalized) { setValue(lerp(min_, max_, clamp01(normalized))); }

void Slider::setRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  set(value_, true);
  // Needed even when set() returns early: a value of 5 stays 5 but moves from 0.5 to 0.25 when
  // 0..10 becomes 0..20.
  updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  set(value_, true);
}

void Slider::setFillRect(RectTransform* fill) {
  fill_.reset(fill);
  updateVisuals();
}

void Slider::set(float value, bool notify) {
  // NaN would pass the clamp and never compare equal to value_.
  if (std::isnan(value)) return;
  float v = std::clamp(value, min_, max_);
  if (wholeNumbers_) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
  int axis = slide::axis(direction_);
  bool reversed = slide::reversed(direction_);
  float n = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // Reversed, the fill is fixed at the far end: n = 0.25 spans 0.75 to 1.
    slide::setAlong(lo, axis, reversed ? 1.0f - n : 0.0f);
    slide::setAlong(hi, axis, reversed ? 1.0f : n);
    fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    float at = reversed ? 1.0f - n : n;
    slide::setAlong(lo, axis, at);
    slide::setAlong(hi, axis, at);
    handle->setAnchors(lo, hi);
  }
}

RectTransform* Slider::trackRect() const {
  // The handle's parent is preferred, then the fill's; the slider's own rect is the fallback.
  for (RectTransform* part : {handle_.get(), fill_.get()})
    if (part && part->gameObject().parent())
      if (auto* area = part->gameObject().parent()->getComponent<RectTransform>()) return area;
  return gameObject().getComponent<RectTransform>();
}

void Slider::followPointer(Vec2 screenPoint) {
  RectTransform* track = trackRect();
  if (!track) return;
  int axis = slide::axis(direction_);
  Rect r = track->rect();
  float length = slide::rectLength(r, axis);
  if (length <= 0.0f) return;
  Vec2 local = track->screenToLocal(screenPoint) - grabOffset_;
  float n = clamp01((slide::along(local, axis) - slide::rectStart(r, axis)) / length);
  setNormalizedValue(slide::reversed(direction_) ? 1.0f - n : n);
}

}  // namespace engine
