#pragma once
// The hurt state: jumps are refused from its entry to its exit.
#include "engine/animation/StateMachineBehaviour.h"

class charOnJumpDeformScript : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
