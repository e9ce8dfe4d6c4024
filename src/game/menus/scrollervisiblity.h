#pragma once
// The same hook as SlidepanelReverse, for the panel's other slide-out state.
#include "engine/animation/StateMachineBehaviour.h"

class scrollervisiblity : public engine::StateMachineBehaviour {
 public:
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
