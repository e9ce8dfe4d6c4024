#pragma once
// The second-level placer of the fog bases (grants of FogObsInit). Repeats are allowed.
#include "game/hazards/SecondLevelPlacer.h"

class Fog2ndObsInit : public SecondLevelPlacer {
 protected:
  ObstacleSpawner* groundSpawner() const override;
  bool& granted() const override;
};
