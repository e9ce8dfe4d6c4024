#pragma once
// The ground obstacle spawner of the pipeline levels. Two base probes ride with it (its first
// and second child); where a raised base or pipeline lies under either probe line it grants the
// next obstacle to the base (`scndbase`, consumed by pipelineOBSinit) and places a ground
// obstacle only now and then.
#include "engine/core/Object.h"
#include "game/hazards/ObstacleSpawner.h"

class pipecheck;

class FhObsinit : public ObstacleSpawner {
 public:
  /// The two base probes, taken from the first and second child when the spawner starts.
  engine::Ref<pipecheck> pipescript;
  engine::Ref<pipecheck> pipescript2;

  /// The FhObsinit created last.
  static inline engine::Ref<FhObsinit> fhobsinit;
  /// The spacing counter; it grows by 0.0015 per fixed step and is left as it was at start.
  static inline float distance = 0.0f;
  /// A second-level obstacle is granted.
  static inline bool scndbase = false;

  /// Draws the next wait, 0.35..0.75, for every ground spawner; logs the level-scaled band.
  static float getNextObjInitTime();

  /// Creates a copy of obj2[r] (r in 0..5) under `abc` at the template's own offset from it,
  /// keeps it in `x`, then moves it (keeping its world place) to `abc`'s parent.
  void initOBjs(engine::GameObject& abc);

  float& counter() override { return distance; }

 protected:
  void awake() override;
  void start() override;
  float step() const override { return 0.0015f; }
  void whenDue() override;
  bool readsTravelEachFrame() const override { return true; }
};
