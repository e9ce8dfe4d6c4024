#pragma once
// A handle sliding along a track: size is the handle's share of the track (0..1), value where it
// stands (0 at the start, 1 at the end). Pressing the track jumps the handle's centre there;
// dragging moves it, keeping the grab point under the finger. Used as a scroll position and as
// a progress bar. The handle moves across its parent's rect.
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Scrollbar final : public Selectable, public DragHandler {
 public:
  WidgetEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps to 0..1; raises onValueChanged if it changed.
  void setValue(float value) { set(value, true); }
  void setValueWithoutNotify(float value) { set(value, false); }
  /// The handle's share of the track, 0..1.
  float size() const { return size_; }
  void setSize(float size);

  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  void onPointerDown(const PointerEventData& event) override;
  void onDrag(const PointerEventData& event) override;

 private:
  void set(float value, bool notify);
  void updateVisuals();
  void followPointer(Vec2 screenPoint);
  bool mayDrag() const { return isActiveAndEnabled() && isInteractable(); }

  float value_ = 0.0f;
  float size_ = 0.2f;
  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> handle_;
  Vec2 grabOffset_{};
};

}  // namespace engine
