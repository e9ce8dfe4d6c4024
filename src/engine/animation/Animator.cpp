/*
 * Plays a controller's states on a game object; the current state's index, a pointer to it and a
 * time in seconds are the position its methods share. Parameter writes store a value and mark the
 * candidate transitions stale, and play leaves a request; update acts on both later. It enters,
 * advances, runs hooks and tries transitions, checking between these steps whether called code
 * switched the animator off or started it over. Entering a state binds its clip's tracks to
 * objects, and sampling writes through those bindings.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Events of at most this many passes fire in one update; a frame that skips more (a tiny clip
/// at a huge speed) fires the latest passes only.
constexpr double kMaxEventPasses = 8.0;

// Walks slash-separated names down from root: "arm/hand" finds "arm", then "hand" below it. An
// empty path gives root itself, a missing child gives null.
GameObject* resolvePath(GameObject& root, std::string_view path) {
  GameObject* at = &root;
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    at = at->findChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

const std::string& emptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

Animator::Animator(AnimatorControllerPtr controller) { setController(std::move(controller)); }

Animator::~Animator() = default;

void Animator::setController(AnimatorControllerPtr controller) {
  // A running update still holds references into the old controller's states, so ownership moves
  // to retired_ instead of ending here.
  if (updating_ > 0 && controller_) retired_.push_back(std::move(controller_));
  controller_ = std::move(controller);
  restart();
}

// A null state_ also tells update about a restart when the same controller was given again and
// comparing pointers shows no change. The pending play is dropped because its index belongs to the
// controller it was looked up in.
void Animator::restart() {
  current_ = -1;
  state_ = nullptr;
  time_ = prevTime_ = 0.0;
  pending_.reset();
  targets_.clear();
  channels_.clear();
  resetParameters();
}

void Animator::resetParameters() {
  values_.clear();
  // candidates_ may still point into the previous controller; the flag forces a rebuild before the
  // list is read.
  candidatesStale_ = true;
  if (!controller_) return;
  // One slot per parameter in the controller's order, so a parameter's index also addresses
  // values_.
  for (const auto& p : controller_->parameters()) values_.push_back({p.defaultBool, p.defaultFloat, p.defaultInt});
}

// Switching on and off ----------------------------------------------------------------------

void Animator::onEnable() {
  // The first enable skips the restart, so parameters set and a play requested beforehand survive
  // it.
  if (enabledBefore_ && !keepStateOnDisable_) restart();
  enabledBefore_ = true;
  if (!registered_) {
    engine().system<AnimationSystem>().add(*this);
    registered_ = true;
  }
}

void Animator::onDisable() {
  if (!registered_) return;
  if (auto* system = engine().findSystem<AnimationSystem>()) system->remove(*this);
  registered_ = false;
}

// Parameters --------------------------------------------------------------------------------

void Animator::warnOnce(const std::string& what) const {
  // The whole message is the key, so a missing name asked for as two types warns once for each.
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  Log::warning("Animator on '" + gameObject().name() + "': " + what);
}

int Animator::findParameter(std::string_view name, ParameterType type) const {
  if (!controller_) {
    warnOnce("no controller, parameter '" + std::string(name) + "' ignored");
    return -1;
  }
  int index = controller_->parameterIndex(name);
  if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
    warnOnce(std::string("no ") + parameterTypeName(type) + " parameter '" + std::string(name) +
             "' in controller '" + controller_->name() + "'");
    return -1;
  }
  return index;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = findParameter(name, ParameterType::Bool); i >= 0) write(values_[static_cast<std::size_t>(i)].b, value);
}

bool Animator::getBool(std::string_view name) const {
  int i = findParameter(name, ParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = findParameter(name, ParameterType::Float); i >= 0) write(values_[static_cast<std::size_t>(i)].f, value);
}

float Animator::getFloat(std::string_view name) const {
  int i = findParameter(name, ParameterType::Float);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  if (int i = findParameter(name, ParameterType::Int); i >= 0) write(values_[static_cast<std::size_t>(i)].i, value);
}

int Animator::getInteger(std::string_view name) const {
  int i = findParameter(name, ParameterType::Int);
  return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = findParameter(name, ParameterType::Trigger); i >= 0) write(values_[static_cast<std::size_t>(i)].b, true);
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = findParameter(name, ParameterType::Trigger); i >= 0) write(values_[static_cast<std::size_t>(i)].b, false);
}

bool Animator::isTriggerSet(std::string_view name) const {
  int i = findParameter(name, ParameterType::Trigger);
  return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

bool Animator::hasParameter(std::string_view name) const {
  return controller_ && controller_->parameterIndex(name) >= 0;
}

int Animator::parameterIndex(std::string_view name) const {
  return controller_ ? controller_->parameterIndex(name) : -1;
}

bool Animator::indexHolds(int index, ParameterType type) const {
  const bool holds = controller_ && index >= 0 && static_cast<std::size_t>(index) < values_.size() &&
                     static_cast<std::size_t>(index) < controller_->parameters().size() &&
                     controller_->parameters()[static_cast<std::size_t>(index)].type == type;
  if (!holds) warnOnce(std::string("no ") + parameterTypeName(type) + " parameter at index " + std::to_string(index));
  return holds;
}

void Animator::setFloat(int index, float value) {
  if (indexHolds(index, ParameterType::Float)) write(values_[static_cast<std::size_t>(index)].f, value);
}

void Animator::setBool(int index, bool value) {
  if (indexHolds(index, ParameterType::Bool)) write(values_[static_cast<std::size_t>(index)].b, value);
}

// State queries -----------------------------------------------------------------------------

void Animator::play(std::string_view stateName, float normalizedTime) {
  int index = controller_ ? controller_->stateIndex(stateName) : -1;
  if (index < 0) {
    warnOnce("play: no state '" + std::string(stateName) + "'");
    return;
  }
  // A second play before the next update replaces the first.
  pending_ = PendingPlay{index, std::max(0.0f, normalizedTime)};
}

const std::string& Animator::currentStateName() const { return state_ ? state_->name() : emptyName(); }

bool Animator::isInState(std::string_view stateName) const { return state_ && state_->name() == stateName; }

float Animator::normalizedTime() const {
  if (!state_) return 0.0f;
  // Whole passes are kept: 5 seconds in a state of length 2 give 2.5.
  return static_cast<float>(time_ / state_->length());
}

AnimatorStateInfo Animator::currentStateInfo() const {
  AnimatorStateInfo info;
  if (!state_) return info;
  const AnimatorState& s = *state_;
  info.name = &s.name();
  info.index = current_;
  info.normalizedTime = normalizedTime();
  info.length = s.length();
  info.speed = stateSpeed(s);
  info.loop = s.loop();
  return info;
}

float Animator::stateSpeed(const AnimatorState& state) const {
  // A negative index means no speed parameter. State speed 2, parameter 0.5 and animator speed 3
  // give 3.
  float multiplier = state.speedParameter() >= 0 ? values_[static_cast<std::size_t>(state.speedParameter())].f : 1.0f;
  return state.speed() * multiplier * speed_;
}

// The update --------------------------------------------------------------------------------

namespace {

[[gnu::noinline, gnu::cold]] void release(std::vector<AnimatorControllerPtr>& retired) { retired.clear(); }

/// Marks an animator's update as running; the controllers it retired meanwhile go at the end.
class UpdateScope {
 public:
  // The counter lets updates nest: if a hook calls update again, only the outermost scope, back at
  // 0, frees the retired controllers, which the outer call may still be using.
  UpdateScope(int& depth, std::vector<AnimatorControllerPtr>& retired) : depth_(depth), retired_(retired) { ++depth_; }
  ~UpdateScope() {
    if (--depth_ == 0 && !retired_.empty()) [[unlikely]]
      release(retired_);
  }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  int& depth_;
  std::vector<AnimatorControllerPtr>& retired_;
};

}  // namespace

void Animator::update(float dt) {
  if (!isActiveAndEnabled() || !controller_ || controller_->states().empty()) return;
  // A hook may swap the controller under us; the old one stays alive in retired_ until the end.
  const AnimatorController* keep = controller_.get();
  UpdateScope scope(updating_, retired_);

  if (pending_) {
    // Copied and cleared before hooks run, so a play requested by one of them stays for the next
    // update.
    PendingPlay p = *pending_;
    pending_.reset();
    if (current_ >= 0) exitState();
    enterState(p.state, p.normalizedTime);
  } else if (current_ < 0) {
    enterState(std::max(0, controller_->defaultState()), 0.0f);
  }
  if (!isActiveAndEnabled() || controller_.get() != keep || current_ < 0) return;

  // A hook or an event that gave the controller again started it over: nothing runs on then.
  advance(dt);
  if (!isActiveAndEnabled() || controller_.get() != keep || !state_) return;
  runUpdateHooks();
  // A play requested by a hook or an event wins over transitions in this update, and their
  // triggers stay set.
  if (!isActiveAndEnabled() || controller_.get() != keep || !state_ || pending_) return;

  if (const AnimatorTransition* t = pickTransition()) take(*t);
}

// The position is set and the pose sampled before the hooks, so they see the new state in place.
// The loop goes through s because a hook may clear state_ meanwhile.
void Animator::enterState(int index, float normalizedTime) {
  const AnimatorState& s = controller_->state(index);
  current_ = index;
  state_ = &s;
  candidatesStale_ = true;
  // Equal times mean nothing has been passed yet: entering a 2 second state at 0.25 sets both to
  // 0.5, and earlier events of that pass are skipped.
  time_ = prevTime_ = static_cast<double>(normalizedTime) * s.length();
  const AnimationClip* clip = s.clip().get();
  resolveTargets(clip);
  if (clip) sampleClip(clip->localTime(static_cast<float>(time_)));
  if (s.behaviours().empty()) return;
  AnimatorStateInfo info = currentStateInfo();
  for (const auto& hook : s.behaviours()) hook->onStateEnter(*this, info);
}

// Needs a current state and leaves state_ and the time untouched, so the hooks can still query the
// state being left.
void Animator::exitState() {
  const AnimatorState& s = *state_;
  if (s.behaviours().empty()) return;
  AnimatorStateInfo info = currentStateInfo();
  for (const auto& hook : s.behaviours()) hook->onStateExit(*this, info);
}

void Animator::advance(float dt) {
  const AnimatorState& s = *state_;
  prevTime_ = time_;
  time_ += static_cast<double>(dt) * stateSpeed(s);
  const AnimationClip* clip = s.clip().get();
  if (!clip) return;
  sampleClip(clip->localTime(static_cast<float>(time_)));
  // Events run after sampling, so they see the new pose. Standing still or playing backwards fires
  // none, and a restart during sampling sets both times to 0, which fails this test too.
  if (time_ > prevTime_ && !clip->events().empty()) fireEvents(*clip, prevTime_, time_);
}

void Animator::runUpdateHooks() {
  const AnimatorState& s = *state_;
  if (s.behaviours().empty()) return;
  AnimatorStateInfo info = currentStateInfo();
  for (const auto& hook : s.behaviours()) hook->onStateUpdate(*this, info);
  for (const auto& hook : s.behaviours()) hook->onStateMove(*this, info);
}

// Clips ------------------------------------------------------------------------------------

void Animator::resolveTargets(const AnimationClip* clip) {
  targets_.clear();
  channels_.clear();
  if (!clip) return;
  targets_.reserve(clip->targetPaths().size());
  for (const AnimationClip::TargetPath& t : clip->targetPaths()) {
    GameObject* found = nullptr;
    // A path may continue from an earlier target: with "arm" resolved, "arm/hand" with a skip of 4
    // looks up only "hand" from there. The base must come earlier in the list, since targets_ is
    // filled in order. If it is missing, this entry stays null and target tries the full path
    // later.
    if (t.from < 0) {
      found = resolvePath(gameObject(), t.path);
    } else if (GameObject* base = targets_[static_cast<std::size_t>(t.from)].get()) {
      found = resolvePath(*base, std::string_view(t.path).substr(t.skip));
    }
    targets_.emplace_back(found);
  }
  channels_.reserve(clip->tracks().size());
  for (std::size_t i = 0; i < clip->tracks().size(); ++i) channels_.push_back({clip->tracks()[i].get(), clip->targetOf(i), 0});
}

// Needs a current state with a clip. An object that stays missing costs a path walk at each
// sample, and its tracks are skipped meanwhile.
GameObject* Animator::target(std::size_t index) {
  if (GameObject* o = targets_[index].get()) return o;
  // The child is missing or was destroyed: look again, a new one may have taken its place.
  targets_[index].reset(resolvePath(gameObject(), state_->clip()->targetPaths()[index].path));
  return targets_[index].get();
}

// A binding may start the animator over (a new controller) while the tracks are written: the
// size is read again each time round, and the tracks stay alive in retired_.
void Animator::sampleClip(float localTime) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (GameObject* o = target(c.target)) c.track->apply(*o, localTime, c.cursor);
  }
}

// Every event fires once for each pass whose time range [from, to) contains it. The clip stays
// alive while events run: its controller is the current one or a retired one.
void Animator::fireEvents(const AnimationClip& clip, double from, double to) {
  double length = clip.length();
  double firstPass = 0.0;
  double lastPass = 0.0;
  if (clip.loop()) {
    lastPass = std::floor(to / length);
    // The pass before the one holding from is included for an event exactly at the clip's end:
    // with length 2 and a range from 4.0 to 4.3, from lies in pass 2, but the event at 2.0 counts
    // in pass 1, as 1 x 2 + 2 = 4.0. The second operand bounds long jumps: from pass 0 to pass 20,
    // the loop starts at 12.
    firstPass = std::max(std::floor(from / length) - 1.0, lastPass - kMaxEventPasses);
  }
  GameObject& self = gameObject();
  for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
    for (const auto& e : clip.events()) {
      double at = pass * length + e.time;
      // The end of a clip that does not loop is reached, not passed: (from, to] there.
      bool atEnd = !clip.loop() && e.time >= length;
      // An event on the border of two updates goes to the later one alone: 1.0 is outside 0.5 to
      // 1.0 but inside 1.0 to 1.5. At the end of a clip of length 2 that does not loop, a step
      // from 1.9 to 2.0 fires the event at 2.0, and the next step does not repeat it.
      bool passed = atEnd ? (at > from && at <= to) : (at >= from && at < to);
      if (!passed || !e.call) continue;
      e.call(self);
      if (!isActiveAndEnabled()) return;
    }
  }
}

// Transitions -------------------------------------------------------------------------------

// The first transition, in order, whose conditions hold and whose exit time is reached. Which
// ones have their conditions hold changes only with a parameter or the state, so that list is
// kept between updates and only the exit times are looked at again.
const AnimatorTransition* Animator::pickTransition() {
  if (candidatesStale_) collectCandidates();
  for (const AnimatorTransition* t : candidates_)
    if (exitTimeReached(*t)) return t;
  return nullptr;
}

// Any-state transitions are listed first and so win when both kinds are ready. Exit times are not
// tested here, so a candidate may wait in the list over many updates.
void Animator::collectCandidates() {
  candidates_.clear();
  for (const auto& t : controller_->anyStateTransitions()) {
    // Without the self check, an any-state transition whose bool stays true would enter its own
    // state again at each update.
    if (!t.usable() || (t.to() == current_ && !t.allowsSelf())) continue;
    if (conditionsHold(t)) candidates_.push_back(&t);
  }
  for (const auto& t : state_->transitions())
    if (t.usable() && conditionsHold(t)) candidates_.push_back(&t);
  candidatesStale_ = false;
}

// A transition without conditions passes. Triggers are only read here, so one waiting for its exit
// time keeps its trigger until take.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions()) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const float number = c.integer ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::IsTrue: holds = v.b; break;
      case ConditionMode::IsFalse: holds = !v.b; break;
      case ConditionMode::Trigger: holds = v.b; break;
      case ConditionMode::Greater: holds = number > c.threshold; break;
      case ConditionMode::Less: holds = number < c.threshold; break;
      case ConditionMode::Equals: holds = number == c.threshold; break;
      case ConditionMode::NotEqual: holds = number != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

bool Animator::exitTimeReached(const AnimatorTransition& t) const {
  if (!t.hasExitTime()) return true;
  const AnimatorState& s = *state_;
  double length = s.length();
  double prev = prevTime_ / length;
  double now = time_ / length;
  double exit = t.exitTimeValue();
  // In these cases the exit time counts from the start of the state and stays reached: 2.5 on a
  // loop holds from the middle of the third pass on.
  if (!s.loop() || exit >= 1.0) return now >= exit;
  // Below one pass on a loop: the first update of each pass that reaches the fraction.
  double k = std::max(0.0, std::ceil(prev - exit));
  // k is the first pass whose exit point is not before prev. With exit 0.75, a step from 1.7 to
  // 1.8 gives k = 1 and 1.75, inside the step. From 1.8 to 1.9 it gives k = 2 and 2.75, so
  // conditions that come true late wait for the next pass.
  double at = k + exit;
  return at >= prev && at < now;
}

void Animator::take(const AnimatorTransition& t) {
  // Triggers are cleared before the hooks run, so one that a hook sets again is kept for a later
  // transition.
  for (const auto& c : t.conditions())
    if (c.mode == ConditionMode::Trigger) write(values_[static_cast<std::size_t>(c.parameter)].b, false);
  exitState();
  // The offset is a fraction of the new state's length; time played past the exit point is not
  // carried over.
  enterState(t.to(), t.offsetValue());
}

}  // namespace engine
