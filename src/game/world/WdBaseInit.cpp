/*
 * Looks the probe up by object name; a missing object or component gives null.
 */
#include "game/world/WdBaseInit.h"

#include "engine/core/Engine.h"
#include "game/world/cliffcheck.h"

cliffcheck* WdBaseInit::findProbe() const {
  engine::GameObject* holder = engine::findObject("cliffscript");
  return holder ? holder->getComponent<cliffcheck>() : nullptr;
}
