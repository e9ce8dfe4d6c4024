/*
 * Applies the drift once and retires; a body already assigned is kept, otherwise the object's own
 * is looked up.
 */
#include "game/hazards/sidemovement.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

void sidemovement::start() {
  val = {};
  obj.reset(&gameObject());
  // Only exactly 0.07 is replaced, and its vertical part is dropped too.
  if (diff.x == slowDrift) diff = {drift, 0.0f};
  if (!rigidbody) rigidbody.reset(gameObject().getComponent<engine::Rigidbody>());
  if (engine::Rigidbody* body = rigidbody.get()) body->setVelocity(diff);
  engine::destroy(*this);
}
