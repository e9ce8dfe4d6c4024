#pragma once
// A component with the game's callbacks. The engine calls them in the order written beside the
// frame loop (Engine.cpp); contact and visibility callbacks come from the physics and rendering
// services. Routines are owned by the behaviour that started them.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

/// The contact callbacks, as bits of what a behaviour's class leaves alone.
enum class ContactCallback : std::uint8_t {
  TriggerEnter = 1 << 0,
  TriggerStay = 1 << 1,
  TriggerExit = 1 << 2,
  CollisionEnter = 1 << 3,
  CollisionExit = 1 << 4,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  /// Starts a routine: its first segment runs now, inside this call. The routine ends when it
  /// returns, when this behaviour is removed, or when its object is deactivated; disabling the
  /// behaviour alone does not stop it.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  /// Number of routines of this behaviour still running.
  int runningRoutines() const;

  /// Calls `call` once, `delay` seconds of game time from now (a delayed invocation). It is a
  /// routine of this behaviour, so it ends with it.
  RoutineId invoke(std::function<void()> call, float delay);
  /// Calls `call` `delay` seconds of game time from now and then every `period` seconds, until
  /// this behaviour is removed or its object deactivated (a repeating timed call).
  RoutineId invokeRepeating(std::function<void()> call, float delay, float period);

  bool hasStarted() const { return started_; }

 protected:
  Behaviour() { ++behavioursMade_; }

  virtual void start() {}
  // The frame callbacks' own bodies do nothing but tell the engine that this class left them
  // alone, so that it stops calling them (an override must not call them).
  virtual void fixedUpdate();
  virtual void update();

  // The contact callbacks' own bodies, likewise, only mark the callback unused for this class.
  virtual void onTriggerEnter(Collider& other);
  virtual void onTriggerStay(Collider& other);
  virtual void onTriggerExit(Collider& other);
  virtual void onCollisionEnter(const Collision& collision);
  virtual void onCollisionExit(const Collision& collision);

  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

  virtual void onApplicationQuit() {}
  /// The window (or the app on a phone) gained or lost focus.
  virtual void onApplicationFocus(bool /*hasFocus*/) {}
  /// The app was sent to the background (true) or came back (false).
  virtual void onApplicationPause(bool /*paused*/) {}
  /// The immediate-mode GUI pass, at least once per frame.
  virtual void onGui();

  void liveChanged(bool live) final;

 private:
  void contactCallbackUnused(ContactCallback callback);

  friend class Engine;
  friend class BehaviourCallbacks;

  bool started_ = false;
  bool queuedForStart_ = false;
  bool startedRoutines_ = false;  // ever: spares the routine list a search for most removals
  /// When this behaviour was registered with the engine; its callbacks come in this order.
  std::uint64_t order_ = 0;
  /// Bits of the engine's callback lists this behaviour is on now.
  std::uint8_t listedIn_ = 0;
  /// Bits of the frame callbacks this behaviour's class does not override.
  std::uint8_t unusedCallbacks_ = 0;
  /// Bits of the contact callbacks this behaviour's class is known not to override.
  std::uint8_t unusedContacts_ = 0;
  static inline std::uint64_t behavioursMade_ = 0;
};

/// Lets engine services deliver callbacks to behaviours without being their friends one by one.
class BehaviourCallbacks {
 public:
  static void triggerEnter(Behaviour& b, Collider& other) { b.onTriggerEnter(other); }
  static void triggerStay(Behaviour& b, Collider& other) { b.onTriggerStay(other); }
  static void triggerExit(Behaviour& b, Collider& other) { b.onTriggerExit(other); }
  static void collisionEnter(Behaviour& b, const Collision& c) { b.onCollisionEnter(c); }
  static void collisionExit(Behaviour& b, const Collision& c) { b.onCollisionExit(c); }
  static void becameVisible(Behaviour& b) { b.onBecameVisible(); }
  static void becameInvisible(Behaviour& b) { b.onBecameInvisible(); }
  static void gui(Behaviour& b) { b.onGui(); }
  /// Whether the behaviour's class may override the callback: false once a call has reached
  /// the empty base body (of this behaviour or of another of its class).
  static bool listens(const Behaviour& b, ContactCallback callback) {
    return !(unusedContacts(b) & static_cast<std::uint8_t>(callback));
  }
  static std::uint8_t unusedContacts(const Behaviour& b) {
    const std::uint32_t type = b.typeId();
    return b.unusedContacts_ | (type < unusedContactsByClass_.size() ? unusedContactsByClass_[type] : std::uint8_t{0});
  }
  /// Moves whenever a class is first found to leave a contact callback alone: lets a cache of
  /// who listens tell when it may say too much.
  static std::uint32_t contactFindings() { return contactFindings_; }
  /// Moves with every behaviour made: lets a cache of who listens tell that an object may have
  /// gained a listener.
  static std::uint64_t behavioursMade() { return Behaviour::behavioursMade_; }

 private:
  friend class Behaviour;
  // Whether a class overrides a callback is a fact of the class, the same in every engine: one
  // table for the process, by class number.
  static inline std::vector<std::uint8_t> unusedContactsByClass_;
  static inline std::uint32_t contactFindings_ = 0;
};

}  // namespace engine
