#pragma once
// During the slide: sliding size, and the slide loops while the player asked for more.
#include "engine/animation/StateMachineBehaviour.h"

class charOnSlide : public engine::StateMachineBehaviour {
 public:
  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  /// Copies the continuation request to the animator's "slidecont".
  void onStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
  /// The request is used up.
  void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
