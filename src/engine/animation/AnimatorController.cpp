/*
 * Builds the tables that animators play from: parameters, states and transitions are appended, and
 * names become indices, which are positions in those tables. Names are checked before anything is
 * stored, so a call refused for its name throws and leaves the tables as they were. States must be
 * added before a transition or the default state can name them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The typed add methods all end here, so one check keeps a name unique across bool, float, integer
// and trigger.
AnimatorController& AnimatorController::addParameter(AnimatorParameter parameter) {
  if (parameterIndex(parameter.name) >= 0)
    throw std::invalid_argument("controller '" + name_ + "': parameter '" + parameter.name + "' declared twice");
  parameters_.push_back(std::move(parameter));
  return *this;
}

AnimatorController& AnimatorController::addBool(std::string name, bool initial) {
  AnimatorParameter p{std::move(name), ParameterType::Bool};
  p.defaultBool = initial;
  return addParameter(std::move(p));
}

AnimatorController& AnimatorController::addFloat(std::string name, float initial) {
  AnimatorParameter p{std::move(name), ParameterType::Float};
  p.defaultFloat = initial;
  return addParameter(std::move(p));
}

AnimatorController& AnimatorController::addInteger(std::string name, int initial) {
  AnimatorParameter p{std::move(name), ParameterType::Int};
  p.defaultInt = initial;
  return addParameter(std::move(p));
}

AnimatorController& AnimatorController::addTrigger(std::string name) {
  return addParameter({std::move(name), ParameterType::Trigger});
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The types are those the caller can work with; a known name of another type is refused with its
// actual type in the message.
int AnimatorController::requireParameter(std::string_view name, std::initializer_list<ParameterType> types) const {
  int index = parameterIndex(name);
  if (index < 0)
    throw std::invalid_argument("controller '" + name_ + "': no parameter '" + std::string(name) + "'");
  ParameterType actual = parameters_[static_cast<std::size_t>(index)].type;
  if (std::find(types.begin(), types.end(), actual) == types.end())
    throw std::invalid_argument("controller '" + name_ + "': parameter '" + std::string(name) + "' is a " +
                                parameterTypeName(actual) + ", not usable here");
  return index;
}

AnimatorState& AnimatorController::addState(std::string name, AnimationClipPtr clip) {
  if (stateIndex(name) >= 0)
    throw std::invalid_argument("controller '" + name_ + "': state '" + name + "' declared twice");
  int index = static_cast<int>(states_.size());
  // A deque keeps its elements in place as it grows at the end, so references returned for earlier
  // states stay valid.
  states_.emplace_back(*this, index, std::move(name), std::move(clip));
  if (defaultState_ < 0) defaultState_ = index;
  return states_.back();
}

// A wrong name throws before the assignment, so the previous default stays.
void AnimatorController::setDefaultState(std::string_view name) { defaultState_ = requireState(name); }

int AnimatorController::stateIndex(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name() == name) return s.index();
  return -1;
}

int AnimatorController::requireState(std::string_view name) const {
  int index = stateIndex(name);
  if (index < 0) throw std::invalid_argument("controller '" + name_ + "': no state '" + std::string(name) + "'");
  return index;
}

AnimatorTransition& AnimatorController::addTransition(std::string_view from, std::string_view to) {
  // Both names are resolved before the list is touched, so a wrong target leaves no transition
  // behind.
  int source = requireState(from);
  int target = requireState(to);
  auto& transitions = states_[static_cast<std::size_t>(source)].transitions_;
  transitions.emplace_back(*this, source, target);
  return transitions.back();
}

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string_view to) {
  // The source is -1 because the transition belongs to no single state.
  anyState_.emplace_back(*this, -1, requireState(to));
  return anyState_.back();
}

}  // namespace engine
