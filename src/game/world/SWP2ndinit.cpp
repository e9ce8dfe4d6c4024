/*
 * Checks for children first, so a childless builder gets a null probe.
 */
#include "game/world/SWP2ndinit.h"

#include "game/world/cliffcheck.h"

cliffcheck* SWP2ndinit::findProbe() const {
  if (gameObject().childCount() == 0) return nullptr;
  return gameObject().child(0).getComponent<cliffcheck>();
}
