#pragma once
// The ground obstacle spawner of the mountain levels: it waits while its cliff probe (first
// child) sees a gap. It grants nothing to raised bases, and its counter is its own.
#include "engine/core/Object.h"
#include "game/hazards/ObstacleSpawner.h"

class cliffcheck;

class MtObsInit : public ObstacleSpawner {
 public:
  /// The cliff probe, taken from the first child when the spawner starts.
  engine::Ref<cliffcheck> cliffscript;
  /// The spacing counter: 0.0025 per fixed step.
  float distance = 0.0f;

  float& counter() override { return distance; }

 protected:
  void start() override;
  float step() const override { return 0.0025f; }
  void whenDue() override;
};
