#pragma once
// During the jump: standing size, and the landing reported to the animator (trigger
// "grounded") on every frame the ground probe finds ground.
#include "engine/animation/StateMachineBehaviour.h"

class charOnJump : public engine::StateMachineBehaviour {
 public:
  /// The character's grounded flag as last seen here.
  bool ground = false;

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
