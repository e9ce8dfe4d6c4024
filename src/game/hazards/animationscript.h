#pragma once
// A keyboard test hook for the desktop test scene: right arrow sets the animator's "slide"
// trigger and pushes the body up by 25; left arrow sets "run".
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class animationscript : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  /// Not read.
  engine::Ref<engine::Animator> anim;

  static constexpr float push = 25.0f;

  /// The horizontal axis from the arrow keys: -1, 0 or 1.
  static float horizontalAxis();

 protected:
  void start() override;
  void update() override;
};
