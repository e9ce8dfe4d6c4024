/*
 * Applies its torque once at start; without a rigid body nothing happens.
 */
#include "game/hazards/constantRotation.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void constantRotation::start() {
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->addTorque(torque, engine::ForceMode::Force);
}
