#pragma once
// The ground obstacle spawner of the wood (and swamp) levels: a cliff probe on its first child
// and a base probe on its second. It places on clear ground, waits over a gap, and grants the
// next obstacle to a raised base when the base probe sees one (consumed by Wd2NdObsInit).
#include "engine/core/Object.h"
#include "game/hazards/ObstacleSpawner.h"

class cliffcheck;
class pipecheck;

class WDObInit : public ObstacleSpawner {
 public:
  /// The cliff and base probes, taken from the first and second child when it starts.
  engine::Ref<cliffcheck> cliffscript;
  engine::Ref<pipecheck> basescript;

  /// The WDObInit started last.
  static inline engine::Ref<WDObInit> wdobinit;
  /// The spacing counter: 0.0028 per fixed step.
  static inline float distance = 0.0f;
  /// A second-level obstacle is granted; left as it was when a spawner starts.
  static inline bool scndbase = false;

  float& counter() override { return distance; }

 protected:
  void start() override;
  float step() const override { return 0.0028f; }
  void whenDue() override;
};
