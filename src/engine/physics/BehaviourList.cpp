#include "engine/physics/BehaviourList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"

namespace engine {

const std::vector<Behaviour*>& BehaviourList::of(const GameObject& object) {
  const unsigned treeVersion = object.transform().treeVersion();
  const auto& components = object.components();
  if (settled_ && treeVersion == treeVersion_ && components.size() == componentCount_) return behaviours_;
  behaviours_.clear();
  bool allAwake = true;
  for (const auto& c : components) {
    auto* b = componentCast<Behaviour>(c.get());
    if (!b) continue;
    if (b->isAwake()) {
      behaviours_.push_back(b);
    } else {
      allAwake = false;
    }
  }
  settled_ = allAwake;
  treeVersion_ = treeVersion;
  componentCount_ = components.size();
  return behaviours_;
}

}  // namespace engine
