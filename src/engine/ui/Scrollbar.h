#pragma once
// A handle sliding along a track: size is the handle's share of the track (0..1), value where it
// stands (0 at the start, 1 at the end). Pressing the track jumps the handle's centre there;
// dragging moves it, keeping the grab point under the finger. Used as a scroll position and as
// a progress bar. The handle moves across its parent's rect.
#include "engine/ui/SlidingControl.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Scrollbar final : public SlidingControl {
 public:
  WidgetEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps to 0..1; raises onValueChanged if it changed.
  void setValue(float value) { set(value, true); }
  void setValueWithoutNotify(float value) { set(value, false); }
  /// The handle's share of the track, 0..1.
  float size() const { return size_; }
  void setSize(float size);

 private:
  void set(float value, bool notify);
  void updateVisuals() override;
  void followPointer(Vec2 screenPoint) override;

  float value_ = 0.0f;
  float size_ = 0.2f;
};

}  // namespace engine
