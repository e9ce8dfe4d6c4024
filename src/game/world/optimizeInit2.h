#pragma once
// A scaled background tile that leapfrogs the camera, checked once a second: once its right
// end is 8 units behind the camera it jumps two scaled widths ahead. The end-of-game switch
// removes it so the tile stays where it is.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class optimizeInit2 : public engine::Behaviour {
 public:
  /// The tile's width before scaling.
  float size = 0.0f;
  /// The scaled extent right of the pivot.
  float halfsize = 0.0f;
  /// The tile's horizontal scale.
  float scale = 1.0f;
  /// The camera object; only its x is read.
  engine::Ref<engine::GameObject> campos;
  /// Scene-set: keep the measuring collider.
  bool haha = false;
  /// Scene-set: the pivot is the tile's left edge rather than its centre.
  bool anchorLeft = false;

  static constexpr float margin = 8.0f;
  static constexpr float period = 1.0f;

 protected:
  void start() override;

 private:
  engine::Routine leapfrog();
  void check();
};
