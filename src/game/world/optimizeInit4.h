#pragma once
// A background tile that leapfrogs the camera, checked every 1.1 s: once its right end is 11
// units behind the camera it jumps two widths ahead. When the run reaches the closing climax
// (`breakProgram`), it stops for good at its next check with its box collider enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class optimizeInit4 : public engine::Behaviour {
 public:
  /// The tile's width and half of it.
  float size = 0.0f;
  float halfsize = 0.0f;
  /// The camera object; only its x is read.
  engine::Ref<engine::GameObject> campos;
  /// Raised by the level controller at level 8; never lowered, so tiles of later scenes of the
  /// same process stop at their first check.
  static inline bool breakProgram = false;
  /// Not read.
  bool haha = false;

  static constexpr float margin = 11.0f;
  static constexpr float period = 1.1f;

  /// Lets the level controller raise `breakProgram`.
  static void connectToLevelController();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine leapfrog();
  void check();
};
