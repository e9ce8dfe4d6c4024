/*
 * Switches off collisions between the runner and base layers while a runner collider is inside a
 * trigger zone. Entering adds a zone and collider pair to one list shared by all zones; leaving
 * removes it, and collisions come back only when the list is empty.
 */
#include "game/hazards/SecndbaseActivator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

bool isRunner(const engine::Collider& c) { return c.gameObject().tag() == "Player"; }

}  // namespace

std::vector<SecndbaseActivator::Stay>& SecndbaseActivator::inside() {
  static std::vector<Stay> stays;
  return stays;
}

bool SecndbaseActivator::passingThrough() { return engine::Physics::getIgnoreLayerCollision(runnerLayer, baseLayer); }

void SecndbaseActivator::onTriggerEnter(engine::Collider& other) {
  if (!isRunner(other)) return;
  inside().push_back({engine::Ref<SecndbaseActivator>(this), engine::Ref<engine::Collider>(&other)});
  engine::Physics::ignoreLayerCollision(runnerLayer, baseLayer, true);
}

void SecndbaseActivator::onTriggerExit(engine::Collider& other) {
  if (!isRunner(other)) return;
  auto& stays = inside();
  // Zones and colliders that were removed meanwhile read as empty: nothing is inside them.
  std::erase_if(stays, [this, &other](const Stay& s) { return !s.zone || !s.runner || (s.zone == this && s.runner == &other); });
  // With overlapping zones, leaving the first still leaves the second's entry, so the runner keeps
  // passing through.
  if (stays.empty()) engine::Physics::ignoreLayerCollision(runnerLayer, baseLayer, false);
}
