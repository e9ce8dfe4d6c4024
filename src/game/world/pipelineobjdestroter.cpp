/*
 * Filters trigger entries by layer, so the entering object's own layer alone decides whether it is
 * destroyed.
 */
#include "game/world/pipelineobjdestroter.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/world/WorldStream.h"

void pipelineobjdestroter::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.layer() == worldstream::solidObstacleLayer) engine::destroy(object);
}
