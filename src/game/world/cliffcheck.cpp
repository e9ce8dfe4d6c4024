/*
 * Negates worldstream::lineCovered, so a covered line makes check() answer false.
 */
#include "game/world/cliffcheck.h"

#include "game/world/WorldStream.h"

bool cliffcheck::check() const {
  return !worldstream::lineCovered(gameObject(), endI.get(), worldstream::cliffProbeLayer, cover_);
}
