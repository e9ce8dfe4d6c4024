#pragma once
// Out of the jump: a small lift as the character lands.
#include "engine/animation/StateMachineBehaviour.h"

class charFromJump : public engine::StateMachineBehaviour {
 public:
  /// World-space force on the character's body (0.8 units per second with mass 1).
  static constexpr float liftForce = 40.0f;

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
