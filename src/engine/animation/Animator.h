#pragma once
// An animator runs a controller on its object: it holds the parameter values, the current
// state and its time, samples the state's clip onto the object and its children, fires clip
// events, calls state hooks and takes transitions. The animation system updates every live
// animator once per frame in the animate phase, after frame updates and routines.
//
// One update, in order:
//   1. a pending play() or, on the first update, the default state is entered
//   2. the state's time advances by dt x speed; its clip is sampled and the events passed fire
//   3. onStateUpdate, then onStateMove, of the state's hooks
//   4. the first transition whose conditions hold fires: its triggers are reset, the hooks of
//      the old state get onStateExit, the new state is entered at its start (pose sampled,
//      onStateEnter). At most one transition per update.
//
// Switching the animator (or its object) off and on again starts over: parameters return to
// their defaults and the default state is entered at the next update, unless keepStateOnDisable
// is set. State hooks are not called when the animator is switched off.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class AnimatorUpdateMode {
  Normal,        ///< game time: stands still while the time scale is 0
  UnscaledTime,  ///< real time: runs on while the game is paused (pause panels)
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller);
  ~Animator() override;

  /// Replaces the controller; parameters take its defaults and its default state is entered at
  /// the next update.
  void setController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  // Parameters. Naming a parameter the controller lacks, or one of another type, changes
  // nothing and writes a warning once per name.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  /// Sets a trigger; it stays set until a transition uses it or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  // Parameters by index, for a value written every frame: look the name up once with
  // parameterIndex, then write by index. An index belongs to the current controller and means
  // nothing after setController. An index out of range or of another type changes nothing and
  // writes a warning once.
  /// The parameter's index in the current controller, or -1 (no controller, no such name).
  int parameterIndex(std::string_view name) const;
  void setFloat(int index, float value);
  void setBool(int index, bool value);

  /// Playback speed of the whole animator (multiplies each state's speed). Default 1.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  /// Jumps to the named state at `normalizedTime`, at the next update (inside the animate
  /// phase, so its hooks run there too). An unknown name writes a warning and changes nothing.
  void play(std::string_view stateName, float normalizedTime = 0.0f);

  /// The current state's name; empty before the first update.
  const std::string& currentStateName() const;
  bool isInState(std::string_view stateName) const;
  /// Normalized time of the current state (0 before the first update).
  float normalizedTime() const;
  AnimatorStateInfo currentStateInfo() const;
  bool hasState() const { return current_ >= 0; }

  /// Advances the animator by `dt` seconds now. The animation system calls it every frame with
  /// game or real time according to the update mode; tests may call it directly. Does nothing
  /// unless the animator is active and enabled.
  void update(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  struct Value {
    bool b = false;
    float f = 0.0f;
    int i = 0;
  };
  struct PendingPlay {
    int state;
    float normalizedTime;
  };

  int findParameter(std::string_view name, ParameterType type) const;
  bool indexHolds(int index, ParameterType type) const;
  void warnOnce(const std::string& what) const;
  void resetParameters();
  void restart();
  float stateSpeed(const AnimatorState& state) const;
  void enterState(int index, float normalizedTime);
  void exitState();
  void advance(float dt);
  void sampleClip(float localTime);
  void fireEvents(const AnimationClip& clip, double from, double to);
  void runUpdateHooks();
  const AnimatorTransition* pickTransition();
  void collectCandidates();
  /// Sets a parameter's value; one that changes may change which transitions can fire.
  template <class V>
  void write(V& slot, V value) {
    if (!(slot == value)) candidatesStale_ = true;
    slot = value;
  }
  bool conditionsHold(const AnimatorTransition& t) const;
  bool exitTimeReached(const AnimatorTransition& t) const;
  void take(const AnimatorTransition& t);
  void resolveTargets(const AnimationClip* clip);
  GameObject* target(std::size_t index);

  AnimatorControllerPtr controller_;
  /// Controllers replaced while an update runs; kept alive until it returns, since the update
  /// is still walking their states and hooks.
  std::vector<AnimatorControllerPtr> retired_;
  int updating_ = 0;
  const AnimatorState* state_ = nullptr;  ///< the current state, null while current_ is -1
  std::vector<Value> values_;
  int current_ = -1;
  double time_ = 0.0;      ///< seconds played in the current state (unbounded)
  double prevTime_ = 0.0;  ///< the same before this update's advance
  std::optional<PendingPlay> pending_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  bool registered_ = false;
  bool enabledBefore_ = false;
  /// A track of the current clip as this animator plays it: the object it writes to (an index
  /// into targets_) and where its key search starts.
  struct Channel {
    const AnimationTrack* track;
    std::size_t target;
    std::size_t cursor;
  };
  std::vector<Ref<GameObject>> targets_;  ///< per target path of the current clip
  std::vector<Channel> channels_;         ///< per track of it, in the clip's order
  /// The transitions, in the order they are tried, whose conditions held when last looked at;
  /// stale once a parameter or the state changes.
  std::vector<const AnimatorTransition*> candidates_;
  bool candidatesStale_ = true;
  mutable std::vector<std::string> warned_;
};

/// A parameter a behaviour writes often: its name is looked up once per controller, and the
/// writes go by index. It follows a change of the animator's controller (holding the controller
/// it resolved against, so no other can take its place unnoticed); a name the controller lacks
/// goes by name, with the by-name warning.
class AnimatorParameterRef {
 public:
  explicit AnimatorParameterRef(std::string name) : name_(std::move(name)) {}

  void setFloat(Animator& animator, float value) {
    if (int i = index(animator, ParameterType::Float); i >= 0)
      animator.setFloat(i, value);
    else
      animator.setFloat(name_, value);
  }
  void setBool(Animator& animator, bool value) {
    if (int i = index(animator, ParameterType::Bool); i >= 0)
      animator.setBool(i, value);
    else
      animator.setBool(name_, value);
  }

 private:
  /// The index when the controller has the parameter with this type, else -1.
  int index(const Animator& animator, ParameterType type) {
    if (animator.controller() != resolvedFor_) {
      resolvedFor_ = animator.controller();
      index_ = animator.parameterIndex(name_);
      if (index_ >= 0 && resolvedFor_->parameters()[static_cast<std::size_t>(index_)].type != type) index_ = -1;
    }
    return index_;
  }

  std::string name_;
  AnimatorControllerPtr resolvedFor_;
  int index_ = -1;
};

}  // namespace engine
