#pragma once
// The awake behaviours of one object, in component order: the receivers of its contact reports.
// Kept from step to step and worked out again only when it may have changed: a component joined
// or left the object (its componentVersion moves then), or one of its behaviours was still
// asleep when it was last worked out (it may have woken since). Beside it, which contact
// callbacks any of them may listen to, so that a report nobody hears is not walked at all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Behaviour;
enum class ContactCallback : std::uint8_t;

class BehaviourList {
 public:
  const std::vector<Behaviour*>& of(const GameObject& object);
  /// Whether the list as last worked out still holds for the object (every behaviour was awake,
  /// and no component has come or gone since).
  bool holds(const GameObject& object) const { return settled_ && object.componentVersion() == componentVersion_; }
  /// The list as last worked out.
  const std::vector<Behaviour*>& listed() const { return behaviours_; }
  /// Whether a behaviour of the list as last worked out may listen to the callback.
  bool anyListens(ContactCallback callback);

  /// Bookkeeping of the contact tracker: the update in which the list was last handed out, and
  /// where it stands in that update's table.
  std::uint64_t listedIn = 0;
  std::size_t listedSlot = 0;

 private:
  std::vector<Behaviour*> behaviours_;
  unsigned componentVersion_ = 0;
  bool settled_ = false;  // worked out with every behaviour awake: only a new component changes it
  // The callbacks some behaviour of the list may listen to, as the findings stood at `findings_`
  // (a finding only ever takes a callback away, so an older answer says too much, never too
  // little).
  std::uint8_t listening_ = 0;
  std::uint32_t findings_ = 0;
  bool listeningKnown_ = false;
};

}  // namespace engine
