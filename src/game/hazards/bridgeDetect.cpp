/*
 * Enables the gravityscript of whatever enters; an object without one is ignored.
 */
#include "game/hazards/bridgeDetect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hazards/gravityscript.h"

void bridgeDetect::onTriggerEnter(engine::Collider& other) {
  if (auto* plank = other.gameObject().getComponent<gravityscript>()) plank->setEnabled(true);
}
