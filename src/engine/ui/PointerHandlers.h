#pragma once
// What widgets and behaviours implement to hear about presses and drags. A component (widget or
// game behaviour) that derives from one of these interfaces receives that kind of event when a
// press lands on its object or on a widget below it; each kind goes to the nearest handler of
// that kind, walking up from the widget that was hit.
//
// A press is claimed from the world (Input::consumePress) when a pointer-down, pointer-up or
// click handler takes it: buttons, sliders and scroll bars do. A drag-only reader (a swipe
// area) hears the drag but leaves the touch to game code as well.
#include "engine/core/Math.h"

namespace engine {

/// One pointer event, in screen pixels of the game viewport (y up).
struct PointerEventData {
  Vec2 position{};       ///< where the pointer is now
  Vec2 delta{};          ///< movement since the previous event of this press
  Vec2 pressPosition{};  ///< where the press began
  int fingerId = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEventData& event) = 0;
};

/// Told when the press it took with onPointerDown ends, wherever the pointer is then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEventData& event) = 0;
};

/// Down and up on the same handler, with no drag taken over by another handler in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEventData& event) = 0;
};

/// A drag begins once the pointer has moved past the drag threshold from where it was pressed;
/// onDrag follows on every movement (including the one that began it); onEndDrag when lifted.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEventData& /*event*/) {}
  virtual void onDrag(const PointerEventData& /*event*/) {}
  virtual void onEndDrag(const PointerEventData& /*event*/) {}
};

/// Every kind at once, with nothing done by default: for behaviours that want the whole story.
class PointerHandler : public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
                       public DragHandler {
 public:
  void onPointerDown(const PointerEventData&) override {}
  void onPointerUp(const PointerEventData&) override {}
  void onPointerClick(const PointerEventData&) override {}
};

}  // namespace engine
