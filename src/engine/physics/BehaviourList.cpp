/*
 * Caches an object's awake behaviours and the contact callbacks they use. of() fills the list that
 * anyListens() reads, so it must come first.
 */
#include "engine/physics/BehaviourList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace engine {

const std::vector<Behaviour*>& BehaviourList::of(const GameObject& object) {
  if (holds(object)) return behaviours_;
  const unsigned version = object.componentVersion();
  behaviours_.clear();
  bool allAwake = true;
  for (const auto& c : object.components()) {
    auto* b = componentCast<Behaviour>(c.get());
    if (!b) continue;
    if (b->isAwake()) {
      behaviours_.push_back(b);
    } else {
      allAwake = false;
    }
  }
  settled_ = allAwake;
  componentVersion_ = version;
  // The callback mask belonged to the old list.
  listeningKnown_ = false;
  return behaviours_;
}

bool BehaviourList::anyListens(ContactCallback callback) {
  const std::uint32_t findings = BehaviourCallbacks::contactFindings();
  if (!listeningKnown_ || findings != findings_) {
    // A bit survives only if every behaviour leaves that callback unused: 01 and 11 give 01, so
    // bit 1 is listened to. An empty list keeps 0xff, so nothing listens.
    std::uint8_t unusedByAll = 0xff;
    for (const Behaviour* b : behaviours_) unusedByAll &= BehaviourCallbacks::unusedContacts(*b);
    listening_ = static_cast<std::uint8_t>(~unusedByAll);
    findings_ = findings;
    listeningKnown_ = true;
  }
  return listening_ & static_cast<std::uint8_t>(callback);
}

}  // namespace engine
