#pragma once
// State hooks: code attached to states of an animator controller. The animator calls them from
// its update in the animate phase of the frame:
//   onStateEnter   when the state is entered (after the state's clip pose at time 0 is applied)
//   onStateUpdate  every update while the state runs, after its clip has been sampled
//   onStateMove    right after onStateUpdate, every update
//   onStateExit    when a transition or play() leaves the state, before the next one is entered
// Controllers are shared by many animators, so one hook object serves every animator using the
// controller (and may sit on several states): keep per-animator data out of it.
#include <string>

namespace engine {

class Animator;

/// The running state as a hook or a caller sees it.
struct AnimatorStateInfo {
  const std::string* name = nullptr;  ///< the state's name (owned by the controller)
  int index = -1;                     ///< the state's index in its controller
  /// Passes completed plus the fraction of the current one (1.5: halfway through the second).
  float normalizedTime = 0.0f;
  float length = 1.0f;  ///< seconds of one pass (1 for a state without a clip)
  float speed = 1.0f;   ///< the speed the state plays at now: state x multiplier x animator speed
  bool loop = false;

  bool isName(const std::string& n) const { return name && *name == n; }
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void onStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void onStateMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
