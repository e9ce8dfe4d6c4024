#pragma once
// Turns one pointer's press, moves and release into widget events. Each kind of event goes to
// the nearest enabled handler of that kind on the pressed widget or above it:
//   press    pointer-down; the press is "taken" when a down, up or click handler exists
//   moves    past the drag threshold the drag handler gets onBeginDrag, then onDrag on every
//            movement; a drag handler other than the pressed one takes the press over (the
//            pressed one hears onPointerUp at once and gets no click)
//   release  onPointerUp to the pressed handler; onPointerClick when the release lands on the
//            same click handler; onEndDrag to a dragging handler
// A cancelled press (focus lost, the finger vanished) ends like a release without a click.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class PointerRouter {
 public:
  /// Screen pixels a press must travel before it becomes a drag.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  /// A press began on `hit` (null: on no widget). Returns whether a handler took it. A press
  /// still held is cancelled first.
  bool press(GameObject* hit, const PointerEventData& event);
  /// The pressed pointer is at event.position (moved by event.delta) this frame.
  void move(const PointerEventData& event);
  /// The press ended over `hit`.
  void release(GameObject* hit, const PointerEventData& event);
  void cancel();

  bool pressing() const { return pressing_; }
  int fingerId() const { return fingerId_; }
  bool dragging() const { return dragging_; }
  /// The component that took the press (its pointer-down or click handler), or null.
  Component* pressedHandler() const;

  /// The nearest active, enabled component on `object` or above it that implements H.
  template <class H>
  static Component* findHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
      for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && !c->isMarkedForDestroy() && componentCast<H>(c.get())) return c.get();
    return nullptr;
  }

 private:
  void endPress(GameObject* hit, const PointerEventData& event, bool allowClick);

  float dragThreshold_ = 10.0f;
  bool pressing_ = false;
  bool dragging_ = false;
  int fingerId_ = 0;
  Vec2 pressPosition_{};
  Vec2 lastPosition_{};
  Ref<Component> down_;
  Ref<Component> up_;
  Ref<Component> click_;
  Ref<Component> drag_;
};

}  // namespace engine
