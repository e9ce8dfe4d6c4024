#pragma once
// A value between a minimum and a maximum (0 and 1 unless set), shown by a fill that grows from
// the start of the track and a handle at the value. Pressing the track jumps the value there;
// dragging moves it (pressing the handle keeps the grab point under the finger). Every change
// raises onValueChanged, except through setValueWithoutNotify.
//
// The fill and the handle are optional widgets, usually children of child "areas" that stretch
// over the slider: the handle moves across its parent's rect, the fill across its own parent's.
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Slider final : public Selectable, public DragHandler {
 public:
  WidgetEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps to [min, max] (and rounds with whole numbers); raises onValueChanged if it changed.
  void setValue(float value) { set(value, true); }
  /// The same, without raising onValueChanged (to show a value that came from elsewhere).
  void setValueWithoutNotify(float value) { set(value, false); }
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// The value is kept in range (with notification if that moves it).
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);

  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction);
  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  void onPointerDown(const PointerEventData& event) override;
  void onDrag(const PointerEventData& event) override;

 private:
  void set(float value, bool notify);
  void updateVisuals();
  RectTransform* trackRect() const;
  /// Moves the value to the pointer, minus where the handle was grabbed.
  void followPointer(Vec2 screenPoint);
  bool mayDrag() const { return isActiveAndEnabled() && isInteractable(); }

  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Vec2 grabOffset_{};
};

}  // namespace engine
