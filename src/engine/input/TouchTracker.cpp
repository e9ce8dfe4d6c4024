/*
 * Keeps one entry per finger and turns pointer events into the touches of a frame. beginFrame
 * drops finished fingers, remembers positions, applies the events, settles the phases and
 * publishes the raw and visible lists. apply refuses an event that would break the one-change
 * rule, and applyInOrder stores it for the next frame.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {
namespace {
bool isOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

TouchTracker::Tracked* TouchTracker::find(int finger) {
  for (auto& t : tracked_)
    if (t.finger == finger) return &t;
  return nullptr;
}

void TouchTracker::beginFrame(const std::vector<PointerEvent>& events) {
  // Done here and not at the lift, so the last phase stays readable for a whole frame. A press of
  // the same finger that waited then starts a fresh, unclaimed entry.
  std::erase_if(tracked_, [](const Tracked& t) { return isOver(t.phase); });
  for (auto& t : tracked_) {
    t.previous = t.position;
    t.changed = false;
  }

  // Most frames bring nothing new: the fingers held stay as they are.
  if (!deferred_.empty() || !events.empty()) applyInOrder(events);
  for (auto& t : tracked_) {
    if (t.changed) continue;
    // Compares only the ends of the frame: moves from 10 to 12 and back to 10 give Stationary.
    t.phase = t.position == t.previous ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  publish();
}

void TouchTracker::applyInOrder(const std::vector<PointerEvent>& events) {
  std::vector<PointerEvent> pending = std::move(deferred_);
  deferred_.clear();
  pending.insert(pending.end(), events.begin(), events.end());
  std::vector<int> held;  // fingers whose remaining events wait for the next frame
  for (const auto& e : pending) {
    bool waits = std::find(held.begin(), held.end(), e.finger) != held.end();
    // Down, Up, Down of one finger in a single batch shows Began, then Ended, then Began over
    // three frames.
    if (waits || !apply(e)) {
      deferred_.push_back(e);
      if (!waits) held.push_back(e.finger);
    }
  }
}

bool TouchTracker::apply(const PointerEvent& e) {
  Tracked* t = find(e.finger);
  switch (e.type) {
    case PointerEvent::Type::Down:
      if (t && isOver(t->phase)) return false;  // lifted this frame: down again next frame
      if (t) {                                   // a repeated down: a move
        if (t->changed) return false;
        t->position = e.position;
        return true;
      }
      tracked_.push_back({e.finger, e.position, e.position, TouchPhase::Began, true, false});
      return true;
    case PointerEvent::Type::Move:
      if (!t) return true;  // nothing to move
      // A move right after the press waits, so the Began touch keeps the position of the press.
      if (t->changed) return false;
      t->position = e.position;
      return true;
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel:
      if (!t) return true;
      if (t->changed) return false;
      // A cancel carries no position, so the last known one stays.
      if (e.type == PointerEvent::Type::Up) t->position = e.position;
      t->phase = e.type == PointerEvent::Type::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      t->changed = true;
      return true;
  }
  return true;
}

void TouchTracker::publish() {
  raw_.clear();
  visible_.clear();
  for (const auto& t : tracked_) {
    Touch touch{t.finger, t.position, t.phase == TouchPhase::Began ? Vec2{} : t.position - t.previous, t.phase};
    raw_.push_back(touch);
    if (!t.claimed) visible_.push_back(touch);
  }
}

bool TouchTracker::claim(int finger) {
  Tracked* t = find(finger);
  if (!t) return false;
  if (!t->claimed) {
    t->claimed = true;
    // Hides the finger within the current frame. Both lists are refilled, so references and
    // iterators into them go stale.
    publish();
  }
  return true;
}

bool TouchTracker::isClaimed(int finger) const {
  for (const auto& t : tracked_)
    if (t.finger == finger) return t.claimed;
  return false;
}

std::vector<int> TouchTracker::activeFingers() const {
  std::vector<int> out;
  for (const auto& t : tracked_)
    if (!isOver(t.phase)) out.push_back(t.finger);
  return out;
}

}  // namespace engine
