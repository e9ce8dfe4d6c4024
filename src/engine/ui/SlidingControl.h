#pragma once
// What a slider and a scroll bar share: a handle that moves along a track in one direction.
// Pressing the track jumps the handle there; dragging moves it; pressing the handle itself keeps
// the grabbed point under the finger.
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideDirection.h"

namespace engine {

class SlidingControl : public Selectable, public DragHandler {
 public:
  SlideDirection direction() const { return direction_; }
  void setDirection(SlideDirection direction);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  void onPointerDown(const PointerEventData& event) final;
  void onDrag(const PointerEventData& event) final;

 protected:
  /// Moves the value to the pointer, minus where the handle was grabbed (grabOffset_).
  virtual void followPointer(Vec2 screenPoint) = 0;
  /// Shows the value: places the handle (and a fill).
  virtual void updateVisuals() = 0;

  SlideDirection direction_ = SlideDirection::LeftToRight;
  Ref<RectTransform> handle_;
  Vec2 grabOffset_{};

 private:
  bool mayDrag() const { return isActiveAndEnabled() && isInteractable(); }
};

}  // namespace engine
