#pragma once
// Into the slide: both circles shrink to the sliding size, the second centred.
#include "engine/animation/StateMachineBehaviour.h"

class charToSlide : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
