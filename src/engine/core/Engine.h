#pragma once
// The engine: the open scene, time, the frame loop, routines, deferred destruction, scene
// loading, services and the main-thread queue. One engine exists at a time; behaviours reach it
// through Engine::current().
#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/System.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

/// The callbacks the engine calls on live behaviours every frame or fixed step.
enum class FrameCallback : std::uint8_t { FixedUpdate, Update, Gui };

/// A scene load in the background. Progress climbs to 0.9 while the scene is built, holds
/// there until activation is allowed, and reaches 1 when the new scene has replaced the old.
/// A scene with a preparer has it run one frame, and is built the next; the swap comes at the
/// earliest in the frame after the build. Preparing, building the new scene and waking it (and
/// tearing down the old) so never weigh on the same frame.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation() const { return allowActivation_; }
  void setAllowActivation(bool allow) { allowActivation_ = allow; }
  int sceneIndex() const { return index_; }

 private:
  friend class Engine;
  int index_ = 0;
  float progress_ = 0.0f;
  bool allowActivation_ = true;
  bool done_ = false;
  bool prepared_ = false;
  std::int64_t builtInFrame_ = 0;
  std::unique_ptr<Scene> staged_;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine alive now; there is exactly one while the game runs.
  static Engine& current() {
    assert(current_ && "no engine exists");
    return *current_;
  }
  static bool exists() { return current_ != nullptr; }

  // Scenes -------------------------------------------------------------------------------
  Scene& scene() { return *scene_; }
  SceneRegistry& scenes() { return registry_; }
  /// Replaces the open scene with a fresh one built by `build` at once (tests, start-up).
  Scene& openScene(int index, const std::string& name, const SceneRegistry::Builder& build);
  /// Builds the registered scene and swaps it in at the end of this frame.
  void loadScene(int index);
  /// Starts a background load of a registered scene; see SceneLoad.
  std::shared_ptr<SceneLoad> loadSceneAsync(int index);
  /// Whether a scene is being loaded: asked for, built or waiting to be swapped in.
  bool loading() const { return !loads_.empty() || pendingScene_ != nullptr; }
  /// The first active object with this name in the open scene, or null.
  GameObject* find(std::string_view name) const { return scene_->find(name); }

  // Objects -----------------------------------------------------------------------------------
  /// Creates an object in the open scene, under `parent` when given.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  /// A copy of the template named "<name>(Clone)" at a world position and rotation.
  GameObject& instantiate(const Template& tmpl, Vec2 position = {}, float rotation = 0.0f,
                          GameObject* parent = nullptr);
  GameObject& instantiate(const TemplatePtr& tmpl, Vec2 position = {}, float rotation = 0.0f,
                          GameObject* parent = nullptr) {
    return instantiate(*tmpl, position, rotation, parent);
  }
  /// Marks the object (children with it) for removal at the end of the frame, or after `delay`
  /// seconds of game time.
  void destroy(GameObject& object, float delay = 0.0f);
  /// Marks one component for removal at the end of the frame.
  void destroy(Component& component);

  // Time and the frame ----------------------------------------------------------------------
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  /// Runs one frame that took `realSeconds` of real time.
  void frame(double realSeconds);
  /// Runs application-quit callbacks and ends the frame loop.
  void quit();
  bool quitRequested() const { return quitRequested_; }
  /// Delivers focus and background changes of the window or app to every live behaviour.
  void notifyFocus(bool hasFocus);
  void notifyPause(bool paused);
  /// Runs the immediate-mode GUI pass (called by the renderer; at least once per frame).
  void runGui();

  bool keepScreenAwake() const { return keepScreenAwake_; }
  void setKeepScreenAwake(bool keep) { keepScreenAwake_ = keep; }

  MainThreadQueue& mainThread() { return mainThread_; }

  // Services ---------------------------------------------------------------------------------
  /// The service of type T, created on first use.
  template <class T>
  T& system() {
    if (System* known = cachedSystem(slotOf<T>())) return static_cast<T&>(*known);
    return findOrMakeSystem<T>();
  }
  template <class T>
  T* findSystem() const {
    if (System* known = cachedSystem(slotOf<T>())) return static_cast<T*>(known);
    return lookUpSystem<T>();
  }
  /// Installs a service in place of the default one (a host's renderer, a test double).
  template <class T, class Impl>
  Impl& installSystem(std::unique_ptr<Impl> impl) {
    Impl& ref = *impl;
    addSystem(typeid(T), std::move(impl));
    return ref;
  }

  // Bookkeeping read by reports and tests --------------------------------------------------
  std::size_t objectsAlive() const { return objectsAlive_; }
  std::size_t peakObjectsAlive() const { return peakObjectsAlive_; }
  std::size_t behaviourCount() const;
  std::size_t routineCount() const;

  // Used by GameObject, Component and Behaviour -----------------------------------------
  void registerBehaviour(Behaviour& b);
  void queueStart(Behaviour& b);
  /// Puts a started, live behaviour on the lists of the frame callbacks it may use, or takes it
  /// off them all.
  void listBehaviour(Behaviour& b);
  void unlistBehaviour(Behaviour& b);
  /// The behaviour's class leaves this callback as it is: it is not called again for its kind.
  void callbackUnused(Behaviour& b, FrameCallback callback);
  void behaviourGone(Behaviour& b);
  /// The service leaves this phase as it is: it is not called again for it.
  void phaseUnused(System& system, SystemPhase phase);
  RoutineId startRoutine(Behaviour& owner, Routine routine);
  void stopRoutine(Behaviour& owner, RoutineId id);
  void stopRoutines(Behaviour& owner);
  int routinesOf(const Behaviour& owner) const;
  void objectCreated();
  void objectRemoved();
  /// True while a template copy or scene is being built: awake waits until it is complete.
  bool building() const { return buildDepth_ > 0; }

  static constexpr std::size_t kPhaseCount = 6;  ///< of SystemPhase

 private:
  struct DelayedDestroy {
    Ref<GameObject> object;
    double dueTime;
  };

  void addSystem(std::type_index type, std::unique_ptr<System> system);
  // The slow paths of system() and findSystem(), kept out of line so that the look-up of a
  // known service stays small enough to be inlined where the frame asks for it.
  template <class T>
  [[gnu::noinline]] T& findOrMakeSystem() {
    if (T* found = lookUpSystem<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    addSystem(typeid(T), std::move(owned));
    return ref;
  }
  template <class T>
  [[gnu::noinline]] T* lookUpSystem() const {
    auto it = systemsByType_.find(typeid(T));
    if (it == systemsByType_.end()) return nullptr;
    cacheSystem(slotOf<T>(), it->second);
    return static_cast<T*>(it->second);
  }
  template <class F>
  void forEachSystemIn(SystemPhase phase, F&& f);
  // Most calls find nothing to do: the look is kept where the frame makes it.
  void runPendingStarts() {
    if (!pendingStart_.empty()) startPending();
  }
  void startPending();
  void runFixedSteps();
  void runUpdates();
  void runRoutines();
  void resume(RoutineState& state);
  void stopState(RoutineState& state);
  void flushDestroyed() {
    if (!destroyQueue_.empty() || !componentDestroyQueue_.empty() || behavioursGone_ != 0) removeDestroyed();
  }
  void removeDestroyed();
  /// Marks the objects whose delayed destruction is due.
  void destroyDue();
  void runRemovalCallbacks(GameObject& object);
  void switchScenes();
  void tearDown(Scene& scene);
  void advanceLoads();
  /// Runs the scene's preparer, if it has one.
  bool prepareScene(int index);
  std::unique_ptr<Scene> buildScene(int index);
  void compactBehaviours();
  void unlistFrom(Behaviour& b, std::size_t callback);
  template <class F>
  void forEachLiveBehaviour(F&& f);
  template <class F>
  void forEachListed(FrameCallback callback, F&& f);

  static inline Engine* current_ = nullptr;

  TimeState time_;
  SceneRegistry registry_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::unique_ptr<Scene> pendingScene_;

  // Every behaviour in the order it was registered (read by the rare callbacks), and, for each
  // frame callback, the started, live behaviours that may use it, in the same order. A
  // behaviour leaves the callback lists as soon as it stops being live and is cleared from the
  // whole list when it is deleted, so no pointer in them dangles.
  struct Listed {
    std::uint64_t order;
    Behaviour* behaviour;  // null once the behaviour is gone, until the list is compacted
  };
  std::vector<Listed> behaviours_;
  std::uint64_t nextBehaviourOrder_ = 1;
  std::size_t behavioursGone_ = 0;
  struct CallbackList {
    std::vector<Listed> entries;
    std::uint64_t edits = 0;  // counts changes, so that a pass notices them
  };
  static constexpr std::size_t kFrameCallbacks = 3;
  std::array<CallbackList, kFrameCallbacks> listed_;
  // By component class number: bits of the frame callbacks that class is known not to use.
  std::vector<std::uint8_t> unusedByClass_;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineId nextRoutineId_ = 1;
  bool routinesEnded_ = false;  // some routine ended since the list was last swept

  std::vector<Ref<Behaviour>> startBatch_;  // the starts being run
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Ref<GameObject>> objectsGoing_;  // the removals being run
  std::vector<Ref<Component>> componentsGoing_;
  std::vector<DelayedDestroy> delayed_;

  std::vector<std::unique_ptr<System>> systems_;
  // Beside each service: bits of the phases it leaves alone, read without touching the service.
  std::vector<std::uint8_t> systemUnused_;
  // For each phase, the services that may use it, in the order of systems_. A service found to
  // leave a phase alone is dropped from its list when the next pass of that phase begins.
  struct PhaseList {
    std::vector<System*> systems;
    bool stale = false;
  };
  std::array<PhaseList, kPhaseCount> phases_;
  void rebuildPhase(std::size_t phase);
  std::unordered_map<std::type_index, System*> systemsByType_;
  // Services found before, by a number given to each service type on its first look-up: the
  // frame asks for the same few many times, and a hash of the type each time shows.
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSystemSlot();
    return slot;
  }
  static std::size_t nextSystemSlot();
  System* cachedSystem(std::size_t slot) const { return slot < systemsBySlot_.size() ? systemsBySlot_[slot] : nullptr; }
  void cacheSystem(std::size_t slot, System* system) const;
  mutable std::vector<System*> systemsBySlot_;

  MainThreadQueue mainThread_;
  int buildDepth_ = 0;
  double frameScaledSeconds_ = 0.0;
  std::int64_t fixedSteps_ = 0;
  bool quitRequested_ = false;
  bool keepScreenAwake_ = false;
  std::size_t objectsAlive_ = 0;
  std::size_t peakObjectsAlive_ = 0;
};

/// Shorthands for behaviour code.
inline GameObject* findObject(std::string_view name) { return Engine::current().find(name); }
inline void destroy(GameObject& object, float delay = 0.0f) { Engine::current().destroy(object, delay); }
inline void destroy(Component& component) { Engine::current().destroy(component); }
inline GameObject& instantiate(const TemplatePtr& tmpl, Vec2 position = {}, float rotation = 0.0f,
                               GameObject* parent = nullptr) {
  return Engine::current().instantiate(tmpl, position, rotation, parent);
}

}  // namespace engine
