#pragma once
// An animator controller, built in code and shared by every animator that runs it: parameters,
// states (the first added is the default until told otherwise), transitions between states and
// from any state. Build it completely before animators use it; a wrong name throws
// std::invalid_argument while building, so content tests catch it.
//
//   auto c = std::make_shared<AnimatorController>("character");
//   c->addTrigger("jump");
//   c->addState("run", runClip).addBehaviour(onRun);
//   c->addState("jump", jumpClip);
//   c->addTransition("run", "jump").trigger("jump");
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"

namespace engine {

class AnimatorController {
 public:
  explicit AnimatorController(std::string name);
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }

  // Parameters; names are unique across all types (a repeated name throws).
  AnimatorController& addBool(std::string name, bool initial = false);
  AnimatorController& addFloat(std::string name, float initial = 0.0f);
  AnimatorController& addInteger(std::string name, int initial = 0);
  AnimatorController& addTrigger(std::string name);
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  /// The parameter's index, or -1.
  int parameterIndex(std::string_view name) const;
  /// The parameter's index; throws std::invalid_argument unless it exists with one of the types.
  int requireParameter(std::string_view name, std::initializer_list<ParameterType> types) const;

  // States; names are unique (a repeated name throws).
  AnimatorState& addState(std::string name, AnimationClipPtr clip = nullptr);
  void setDefaultState(std::string_view name);
  int defaultState() const { return defaultState_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const AnimatorState& state(int index) const { return states_.at(static_cast<std::size_t>(index)); }
  /// The state's index, or -1.
  int stateIndex(std::string_view name) const;

  // Transitions; tried in the order added, any-state transitions before the current state's.
  AnimatorTransition& addTransition(std::string_view from, std::string_view to);
  AnimatorTransition& addAnyStateTransition(std::string_view to);
  const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

 private:
  AnimatorController& addParameter(AnimatorParameter parameter);
  int requireState(std::string_view name) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> anyState_;
  int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
