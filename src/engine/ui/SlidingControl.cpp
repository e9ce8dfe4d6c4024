/*
 * Turns presses and drags into followPointer() calls, with grabOffset_ set at the press and kept
 * for the drags that follow.
 */
#include "engine/ui/SlidingControl.h"

namespace engine {

void SlidingControl::setDirection(SlideDirection direction) {
  direction_ = direction;
  updateVisuals();
}

void SlidingControl::setHandleRect(RectTransform* handle) {
  handle_.reset(handle);
  updateVisuals();
}

void SlidingControl::onPointerDown(const PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (!mayDrag()) return;
  grabOffset_ = {};
  RectTransform* handle = handle_.get();
  if (handle && handle->containsScreenPoint(event.position)) {
    // The value stays put here; subtracting this offset later keeps the handle from jumping its
    // centre to the pointer.
    grabOffset_ = handle->screenToLocal(event.position) - handle->rect().center();
    return;
  }
  followPointer(event.position);
}

void SlidingControl::onDrag(const PointerEventData& event) {
  if (mayDrag()) followPointer(event.position);
}

}  // namespace engine
