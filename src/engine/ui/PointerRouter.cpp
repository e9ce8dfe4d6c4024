/*
 * Follows one press from start to end and passes it to handlers chosen when it began. A press
 * looks up one component for each kind of event and keeps references to them; moves and the
 * release use those, whatever the pointer is over by then. Release and cancel share one ending
 * routine, which differs only in whether a click may follow. Moves and releases without a press in
 * progress are ignored.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class H, class F>
void deliver(const Ref<Component>& target, F&& call) {
  // Checked again at each delivery, since the component may have been disabled or destroyed since
  // the press began.
  Component* c = target.get();
  if (!c || !c->isActiveAndEnabled() || c->isMarkedForDestroy()) return;
  if (auto* handler = componentCast<H>(c)) call(*handler);
}

bool sameObject(const Ref<Component>& a, const Ref<Component>& b) {
  // Compares objects, not components, so separate drag and click components on one object do not
  // take the press from each other. A missing side counts as different.
  return a.get() && b.get() && &a->gameObject() == &b->gameObject();
}

}  // namespace

Component* PointerRouter::pressedHandler() const {
  if (Component* c = down_.get()) return c;
  return click_.get();
}

bool PointerRouter::press(GameObject* hit, const PointerEventData& event) {
  // Ends the old press first, so its handler still hears onPointerUp before the references are
  // replaced.
  if (pressing_) cancel();
  pressing_ = true;
  dragging_ = false;
  fingerId_ = event.fingerId;
  pressPosition_ = lastPosition_ = event.position;
  down_.reset(findHandler<PointerDownHandler>(hit));
  up_.reset(findHandler<PointerUpHandler>(hit));
  click_.reset(findHandler<PointerClickHandler>(hit));
  drag_.reset(findHandler<DragHandler>(hit));
  PointerEventData e = event;
  e.pressPosition = pressPosition_;
  deliver<PointerDownHandler>(down_, [&](PointerDownHandler& h) { h.onPointerDown(e); });
  return down_ || up_ || click_;
}

void PointerRouter::move(const PointerEventData& event) {
  if (!pressing_) return;
  PointerEventData e = event;
  e.pressPosition = pressPosition_;
  lastPosition_ = event.position;
  // Reaching the threshold exactly is enough: with 10, a press at (100, 100) becomes a drag at
  // (106, 108).
  if (!dragging_ && drag_ && Vec2::distance(event.position, pressPosition_) >= dragThreshold_) {
    dragging_ = true;
    deliver<DragHandler>(drag_, [&](DragHandler& h) { h.onBeginDrag(e); });
    // Another handler's drag takes the press over: the pressed widget lets go without a click.
    if (!sameObject(drag_, up_)) {
      deliver<PointerUpHandler>(up_, [&](PointerUpHandler& h) { h.onPointerUp(e); });
      up_.reset();
    }
    if (!sameObject(drag_, click_)) click_.reset();
  }
  // Reads dragging_ afresh, so a cancel made inside onBeginDrag also stops this onDrag.
  if (dragging_ && !(event.delta == Vec2{}))
    deliver<DragHandler>(drag_, [&](DragHandler& h) { h.onDrag(e); });
}

void PointerRouter::release(GameObject* hit, const PointerEventData& event) { endPress(hit, event, true); }

void PointerRouter::cancel() {
  if (!pressing_) return;
  PointerEventData e{lastPosition_, {}, pressPosition_, fingerId_};
  endPress(nullptr, e, false);
}

void PointerRouter::endPress(GameObject* hit, const PointerEventData& event, bool allowClick) {
  if (!pressing_) return;
  PointerEventData e = event;
  e.pressPosition = pressPosition_;
  // Copies: a handler may start a new press or destroy widgets while being told.
  Ref<Component> up = up_, click = click_, drag = drag_;
  bool wasDragging = dragging_;
  // State is cleared before any callback, so a nested cancel finds nothing to end and no handler
  // hears the end twice.
  pressing_ = dragging_ = false;
  down_.reset();
  up_.reset();
  click_.reset();
  drag_.reset();
  deliver<PointerUpHandler>(up, [&](PointerUpHandler& h) { h.onPointerUp(e); });
  // Looks up the release target after onPointerUp has run, so a click component disabled there
  // gets no click.
  if (allowClick && click && findHandler<PointerClickHandler>(hit) == click.get())
    deliver<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  if (wasDragging) deliver<DragHandler>(drag, [&](DragHandler& h) { h.onEndDrag(e); });
}

}  // namespace engine
