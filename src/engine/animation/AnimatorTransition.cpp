/*
 * Builds a transition's firing rule through chained calls that return the transition itself. The
 * condition methods all go through add(), which turns the parameter name into an index and checks
 * its type against the mode, so a parameter must be declared before it is named here. Nothing is
 * evaluated: the calls only store conditions and timing for the accessors to hand out.
 */
#include "engine/animation/AnimatorTransition.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorTransition& AnimatorTransition::add(const std::string& parameter, ConditionMode mode, float threshold) {
  int index = -1;
  switch (mode) {
    case ConditionMode::IsTrue:
    case ConditionMode::IsFalse:
      index = controller_->requireParameter(parameter, {ParameterType::Bool});
      break;
    case ConditionMode::Trigger:
      index = controller_->requireParameter(parameter, {ParameterType::Trigger});
      break;
    // The four comparisons share this case and accept floats and ints alike.
    default:
      index = controller_->requireParameter(parameter, {ParameterType::Float, ParameterType::Int});
      break;
  }
  bool integer = controller_->parameters()[static_cast<std::size_t>(index)].type == ParameterType::Int;
  // Reached only after a successful lookup, so a rejected name adds no condition. greater(p, 2) on
  // an int parameter stores {index, Greater, 2, true}.
  conditions_.push_back({index, mode, threshold, integer});
  return *this;
}

AnimatorTransition& AnimatorTransition::ifTrue(const std::string& p) { return add(p, ConditionMode::IsTrue, 0); }
AnimatorTransition& AnimatorTransition::ifFalse(const std::string& p) { return add(p, ConditionMode::IsFalse, 0); }
AnimatorTransition& AnimatorTransition::greater(const std::string& p, float v) { return add(p, ConditionMode::Greater, v); }
AnimatorTransition& AnimatorTransition::less(const std::string& p, float v) { return add(p, ConditionMode::Less, v); }
AnimatorTransition& AnimatorTransition::equals(const std::string& p, float v) { return add(p, ConditionMode::Equals, v); }
AnimatorTransition& AnimatorTransition::notEqual(const std::string& p, float v) { return add(p, ConditionMode::NotEqual, v); }
AnimatorTransition& AnimatorTransition::trigger(const std::string& p) { return add(p, ConditionMode::Trigger, 0); }

AnimatorTransition& AnimatorTransition::exitTime(float normalizedTime) {
  hasExitTime_ = true;
  // Negative values become 0, but there is no upper limit: 1.5 stays and means halfway through the
  // second pass.
  exitTime_ = std::max(0.0f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::offset(float normalizedTime) {
  offset_ = std::max(0.0f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::canTransitionToSelf(bool allowed) {
  toSelf_ = allowed;
  return *this;
}

}  // namespace engine
