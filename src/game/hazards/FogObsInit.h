#pragma once
// The ground obstacle spawner of the fog levels. It has no base or cliff probe (only the footing
// check every spawner may carry, see ObstacleSpawner): the fog base builder
// (Fog2ndInit) tells it through `firstobs` when ground obstacles may come, and each time it is
// due it grants one obstacle to the next raised base (consumed by Fog2ndObsInit).
#include "engine/core/Object.h"
#include "game/hazards/ObstacleSpawner.h"
#include "game/world/FogObsGate.h"

class FogObsInit : public ObstacleSpawner {
 public:
  /// The FogObsInit created last.
  static inline engine::Ref<FogObsInit> fogobsinit;
  /// The spacing counter: 0.004 per fixed step.
  static inline float distance = 0.0f;
  /// A second-level obstacle is granted.
  static inline bool scndbase = false;
  /// Ground obstacles are allowed: true at start, lowered and raised by the fog base builder,
  /// which sits below this module and so keeps the flag.
  static inline bool& firstobs = FogObsGate::firstobs;

  float& counter() override { return distance; }

 protected:
  void awake() override;
  void start() override;
  float step() const override { return 0.004f; }
  void whenDue() override;
};
