/*
 * Chained setters that fill in a state and return it; where input can be rejected, that happens
 * before anything is stored.
 */
#include "engine/animation/AnimatorState.h"

#include <stdexcept>

#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorState::setClip(AnimationClipPtr clip) {
  clip_ = std::move(clip);
  return *this;
}

AnimatorState& AnimatorState::setSpeed(float speed) {
  speed_ = speed;
  return *this;
}

AnimatorState& AnimatorState::setSpeedParameter(const std::string& floatParameter) {
  // The name becomes an index here, once; a later call replaces the multiplier, it does not add a
  // second.
  speedParameter_ = controller_->requireParameter(floatParameter, {ParameterType::Float});
  return *this;
}

AnimatorState& AnimatorState::addBehaviour(std::shared_ptr<StateMachineBehaviour> hook) {
  // Keeps every stored hook non-null; the same hook added twice is kept twice.
  if (!hook) throw std::invalid_argument("state '" + name_ + "': null state hook");
  behaviours_.push_back(std::move(hook));
  return *this;
}

}  // namespace engine
