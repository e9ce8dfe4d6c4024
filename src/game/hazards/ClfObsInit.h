#pragma once
// The ground obstacle spawner of the cliff levels. Its cliff probe (first child) keeps obstacles
// off gaps; each time it is due it also grants one obstacle to the next raised base
// (`scndbase`, consumed by Clf2ndBaseObsInit).
#include "engine/core/Object.h"
#include "game/hazards/ObstacleSpawner.h"

class cliffcheck;

class ClfObsInit : public ObstacleSpawner {
 public:
  /// The cliff probe, taken from the first child when the spawner starts.
  engine::Ref<cliffcheck> cliffscript;

  /// The ClfObsInit created last.
  static inline engine::Ref<ClfObsInit> clfobsinit;
  /// The spacing counter: 0.0035 per fixed step.
  static inline float distance = 0.0f;
  /// A second-level obstacle is granted.
  static inline bool scndbase = false;

  float& counter() override { return distance; }

 protected:
  void awake() override;
  void start() override;
  float step() const override { return 0.0035f; }
  void whenDue() override;
};
