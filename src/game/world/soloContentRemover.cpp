/*
 * Turns the engine's invisibility callback into a logged destruction of the object.
 */
#include "game/world/soloContentRemover.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void soloContentRemover::onBecameInvisible() {
  engine::Log::debug("Destroy NOW");
  engine::destroy(gameObject());
}
