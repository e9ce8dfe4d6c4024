/*
 * Finds the drifts on an object through their marker type and switches them off as components.
 */
#include "game/hazards/SideDrift.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

int SideDrift::disableOn(engine::GameObject& object) {
  int disabled = 0;
  for (SideDrift* drift : object.getComponents<SideDrift>()) {
    // SideDrift is no component itself, so a cross-cast is needed.
    if (auto* component = dynamic_cast<engine::Component*>(drift)) {
      component->setEnabled(false);
      ++disabled;
    }
  }
  return disabled;
}
