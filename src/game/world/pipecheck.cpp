/*
 * Negates the line query on the second-level layer, so covered means false.
 */
#include "game/world/pipecheck.h"

#include "game/world/WorldStream.h"

bool pipecheck::check() const {
  return !worldstream::lineCovered(gameObject(), endI.get(), worldstream::secondBaseLayer, cover_);
}
