/*
 * Reaches the pick-up through the root's first child and turns dot sizes into whole energy values
 * by truncation.
 */
#include "game/hazards/PickupEnergy.h"

#include "engine/core/GameObject.h"

bool PickupEnergy::setOn(engine::GameObject& pickupRoot, int value) {
  if (pickupRoot.childCount() == 0) return false;
  auto* pickup = pickupRoot.child(0).getComponent<PickupEnergy>();
  if (!pickup) return false;
  pickup->setEnergyValue(value);
  return true;
}

int PickupEnergy::ofSpawnerDot(float size) { return static_cast<int>(6.0f * size); }

// Size 0.5 gives 2.5, cut to 2, plus 1: 3.
int PickupEnergy::ofFormationDot(float size) { return static_cast<int>(size / 0.2f) + 1; }
