#pragma once
// A state of an animator controller: a clip (or none), a playback speed, an optional float
// parameter that multiplies the speed, its state hooks and its outgoing transitions.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class AnimatorController;

class AnimatorState {
 public:
  AnimatorState(AnimatorController& controller, int index, std::string name, AnimationClipPtr clip)
      : controller_(&controller), index_(index), name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  const AnimationClipPtr& clip() const { return clip_; }
  float speed() const { return speed_; }
  /// Index of the float parameter multiplying the speed, or -1.
  int speedParameter() const { return speedParameter_; }
  const std::vector<std::shared_ptr<StateMachineBehaviour>>& behaviours() const { return behaviours_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  /// Seconds of one pass: the clip's length, or 1 without a clip.
  float length() const { return clip_ ? clip_->length() : 1.0f; }
  bool loop() const { return clip_ && clip_->loop(); }

  AnimatorState& setClip(AnimationClipPtr clip);
  AnimatorState& setSpeed(float speed);
  /// Multiplies the speed by this float parameter (it must exist on the controller).
  AnimatorState& setSpeedParameter(const std::string& floatParameter);
  AnimatorState& addBehaviour(std::shared_ptr<StateMachineBehaviour> hook);

 private:
  friend class AnimatorController;

  AnimatorController* controller_;
  int index_;
  std::string name_;
  AnimationClipPtr clip_;
  float speed_ = 1.0f;
  int speedParameter_ = -1;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours_;
  std::deque<AnimatorTransition> transitions_;
};

}  // namespace engine
