#pragma once
// The awake behaviours of one object, in component order: the receivers of its contact reports.
// Kept from step to step and worked out again only when it may have changed: a component was
// added to or removed from the object (its transform's treeVersion moves then), or one of its
// behaviours was still asleep when it was last worked out (it may have woken since).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class BehaviourList {
 public:
  const std::vector<Behaviour*>& of(const GameObject& object);

  /// Bookkeeping of the contact tracker: the update in which the list was last handed out, and
  /// where it stands in that update's table.
  std::uint64_t listedIn = 0;
  std::size_t listedSlot = 0;

 private:
  std::vector<Behaviour*> behaviours_;
  unsigned treeVersion_ = 0;
  std::size_t componentCount_ = 0;
  bool settled_ = false;  // worked out with every behaviour awake: only a new component changes it
};

}  // namespace engine
