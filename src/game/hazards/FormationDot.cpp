/*
 * Shows and scales the dot first, so one without a pick-up behaviour still appears, only with no
 * energy set.
 */
#include "game/hazards/FormationDot.h"

#include "engine/core/GameObject.h"
#include "game/hazards/PickupEnergy.h"

void showFormationDot(engine::GameObject& dot, float size) {
  dot.setActive(true);
  dot.transform().setLocalScale({size, size});
  PickupEnergy::setOn(dot, PickupEnergy::ofFormationDot(size));
}
