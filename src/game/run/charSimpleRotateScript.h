#pragma once
// A rotating state; it only reports entry and exit in the log.
#include "engine/animation/StateMachineBehaviour.h"

class charSimpleRotateScript : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
