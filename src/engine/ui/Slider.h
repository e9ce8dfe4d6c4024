#pragma once
// A value between a minimum and a maximum (0 and 1 unless set), shown by a fill that grows from
// the start of the track and a handle at the value. Pressing the track jumps the value there;
// dragging moves it (pressing the handle keeps the grab point under the finger). Every change
// raises onValueChanged, except through setValueWithoutNotify.
//
// The fill and the handle are optional widgets, usually children of child "areas" that stretch
// over the slider: the handle moves across its parent's rect, the fill across its own parent's.
#include "engine/ui/SlidingControl.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Slider final : public SlidingControl {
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

  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* fill);

 private:
  void set(float value, bool notify);
  void updateVisuals() override;
  RectTransform* trackRect() const;
  void followPointer(Vec2 screenPoint) override;

  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fill_;
};

}  // namespace engine
