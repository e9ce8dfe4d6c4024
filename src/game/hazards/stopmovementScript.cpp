/*
 * For a collider with a parent, the drift is looked up on the parent alone. Clearing `diff` has an
 * effect only until sidemovement's start has read it.
 */
#include "game/hazards/stopmovementScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/hazards/sidemovement.h"

void stopmovementScript::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& own = other.gameObject();
  engine::GameObject& holder = own.parent() ? *own.parent() : own;
  if (auto* drift = holder.getComponent<sidemovement>()) drift->diff = {};
}
