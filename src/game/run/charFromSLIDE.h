#pragma once
// Out of the slide: the first circle rises halfway and a fresh slide may start; leaving the
// state restores the standing size. It sits on every state a slide can lead to, so that a hit,
// a jump or a death in the middle of a slide also frees the slide command.
#include "engine/animation/StateMachineBehaviour.h"

class charFromSLIDE : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
