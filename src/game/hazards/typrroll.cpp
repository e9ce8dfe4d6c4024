/*
 * Draws the torque once, its sign giving the spin direction; without a rigid body nothing happens.
 */
#include "game/hazards/typrroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

void typrroll::start() {
  if (auto* body = gameObject().getComponent<engine::Rigidbody>())
    body->addTorque(engine::Random::range(-maxTorque, maxTorque));
}
