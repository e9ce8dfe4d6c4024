#pragma once
// A background tile that leapfrogs the camera, checked once a second: once its right end is 11
// units behind the camera it jumps two widths ahead. It catches up by one jump per check.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class optimiZeInit3 : public engine::Behaviour {
 public:
  /// The tile's width and half of it.
  float size = 0.0f;
  float halfsize = 0.0f;
  /// The camera object; only its x is read.
  engine::Ref<engine::GameObject> campos;
  /// Scene-set: keep the measuring collider.
  bool haha = false;

  static constexpr float margin = 11.0f;
  static constexpr float period = 1.0f;

 protected:
  void start() override;

 private:
  engine::Routine leapfrog();
  void check();
};
