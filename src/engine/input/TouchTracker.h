#pragma once
// Folds pointer events into one frame's touches. Each finger shows at most one phase change per
// frame: an event that would change a finger already changed this frame (lifted right after it
// came down, put down again right after it was lifted) waits for the next frame, with every
// later event of that finger, so the order of a gesture is kept and nothing is lost.
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
 public:
  /// Starts a frame: drops fingers that ended last frame, then applies the events left over
  /// from last frame followed by `events`, in order.
  void beginFrame(const std::vector<PointerEvent>& events);

  /// Every touch, in the order the fingers came down.
  const std::vector<Touch>& raw() const { return raw_; }
  /// The touches not claimed by a widget.
  const std::vector<Touch>& visible() const { return visible_; }

  bool claim(int finger);
  bool isClaimed(int finger) const;
  /// Fingers down now (not ended), for cancelling them all.
  std::vector<int> activeFingers() const;
  bool hasDeferredEvents() const { return !deferred_.empty(); }

 private:
  struct Tracked {
    int finger = 0;
    Vec2 position{};
    Vec2 previous{};
    TouchPhase phase = TouchPhase::Began;
    bool changed = false;  ///< began, ended or was cancelled this frame
    bool claimed = false;
  };

  Tracked* find(int finger);
  /// Applies the events left over from last frame, then `events`; what must wait is kept.
  void applyInOrder(const std::vector<PointerEvent>& events);
  /// False when the event must wait for the next frame.
  bool apply(const PointerEvent& e);
  void publish();

  std::vector<Tracked> tracked_;
  std::vector<PointerEvent> deferred_;
  std::vector<Touch> raw_;
  std::vector<Touch> visible_;
};

}  // namespace engine
