#pragma once
// A transition between two states (or from any state). It fires when every condition holds
// and, if it has an exit time, once the source state has played that far. Transitions are
// instant: the target state starts at once at time 0.
//
//   controller.addTransition("run", "jump").trigger("jump");
//   controller.addTransition("land", "run").exitTime(1.0f);
//   controller.addAnyStateTransition("die").trigger("die");
#include <string>
#include <vector>

namespace engine {

class AnimatorController;

enum class ConditionMode {
  IsTrue,    ///< bool parameter is true
  IsFalse,   ///< bool parameter is false
  Greater,   ///< float or int parameter > threshold
  Less,      ///< float or int parameter < threshold
  Equals,    ///< int (or float) parameter == threshold
  NotEqual,  ///< int (or float) parameter != threshold
  Trigger,   ///< trigger parameter is set; firing the transition resets it
};

struct AnimatorCondition {
  int parameter = -1;  ///< index into the controller's parameters
  ConditionMode mode = ConditionMode::IsTrue;
  float threshold = 0.0f;
  bool integer = false;  ///< the parameter is an int (compared as a float)
};

class AnimatorTransition {
 public:
  AnimatorTransition(AnimatorController& controller, int from, int to)
      : controller_(&controller), from_(from), to_(to) {}

  // Conditions. Each names a parameter already declared on the controller with a fitting type;
  // a wrong name or type throws std::invalid_argument while the controller is built.
  AnimatorTransition& ifTrue(const std::string& boolParameter);
  AnimatorTransition& ifFalse(const std::string& boolParameter);
  AnimatorTransition& greater(const std::string& numberParameter, float threshold);
  AnimatorTransition& less(const std::string& numberParameter, float threshold);
  AnimatorTransition& equals(const std::string& numberParameter, float value);
  AnimatorTransition& notEqual(const std::string& numberParameter, float value);
  AnimatorTransition& trigger(const std::string& triggerParameter);

  /// Fire only once the source state's normalized time reaches `normalizedTime`. Below 1 on a
  /// looping state it may fire in every pass, when that pass reaches the fraction.
  AnimatorTransition& exitTime(float normalizedTime);
  /// Start the target state this far into its clip (normalized, default 0).
  AnimatorTransition& offset(float normalizedTime);
  /// Any-state transitions only: whether it may fire while its target is already the current
  /// state (restarting it). Default true.
  AnimatorTransition& canTransitionToSelf(bool allowed);

  int from() const { return from_; }  ///< -1 for an any-state transition
  int to() const { return to_; }
  const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
  bool hasExitTime() const { return hasExitTime_; }
  float exitTimeValue() const { return exitTime_; }
  float offsetValue() const { return offset_; }
  bool allowsSelf() const { return toSelf_; }
  /// Without conditions and without exit time a transition never fires.
  bool usable() const { return hasExitTime_ || !conditions_.empty(); }

 private:
  AnimatorTransition& add(const std::string& parameter, ConditionMode mode, float threshold);

  AnimatorController* controller_;
  int from_;
  int to_;
  std::vector<AnimatorCondition> conditions_;
  bool hasExitTime_ = false;
  float exitTime_ = 1.0f;
  float offset_ = 0.0f;
  bool toSelf_ = true;
};

}  // namespace engine
