#pragma once
// The second-level placer of the wood and swamp bases (grants of WDObInit). Repeats are allowed.
#include "game/hazards/SecondLevelPlacer.h"

class Wd2NdObsInit : public SecondLevelPlacer {
 protected:
  ObstacleSpawner* groundSpawner() const override;
  bool& granted() const override;
  /// Logs the name of the obstacle placed.
  void placed(engine::GameObject& obstacle) override;
};
