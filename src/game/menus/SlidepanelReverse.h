#pragma once
// A hook on a slide-out state of the side panel's animator: when the panel has slid out and the
// menu is in its home state, the scroller hint shows again.
#include "engine/animation/StateMachineBehaviour.h"

class SlidepanelReverse : public engine::StateMachineBehaviour {
 public:
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
