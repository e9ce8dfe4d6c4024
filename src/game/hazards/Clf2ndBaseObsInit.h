#pragma once
// The second-level placer of the cliff bases (grants of ClfObsInit). Repeats are allowed.
#include "game/hazards/SecondLevelPlacer.h"

class Clf2ndBaseObsInit : public SecondLevelPlacer {
 protected:
  ObstacleSpawner* groundSpawner() const override;
  bool& granted() const override;
};
