#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine() {
  if (current_) throw std::logic_error("only one engine may exist at a time");
  current_ = this;
  scene_ = std::make_unique<Scene>(*this, -1, "empty");
  scene_->live_ = true;
}

Engine::~Engine() {
  // Scenes go before the services their components are registered with.
  tearDown(*scene_);
  scene_.reset();
  pendingScene_.reset();
  loads_.clear();
  routines_.clear();
  systemsByType_.clear();
  systemsBySlot_.clear();
  for (auto& phase : phases_) phase.systems.clear();
  while (!systems_.empty()) {
    systems_.pop_back();
    systemUnused_.pop_back();
  }
  current_ = nullptr;
}

std::size_t Engine::nextSystemSlot() {
  static std::size_t next = 0;
  return next++;
}

void Engine::cacheSystem(std::size_t slot, System* system) const {
  if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
  systemsBySlot_[slot] = system;
}

void Engine::addSystem(std::type_index type, std::unique_ptr<System> system) {
  systemsBySlot_.clear();  // a service may be replaced: look everything up afresh
  if (auto it = systemsByType_.find(type); it != systemsByType_.end()) {
    for (auto& phase : phases_) std::erase(phase.systems, it->second);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
      if (systems_[i].get() != it->second) continue;
      systems_.erase(systems_.begin() + static_cast<std::ptrdiff_t>(i));
      systemUnused_.erase(systemUnused_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  systemsByType_[type] = system.get();
  // A new service may use every phase; one made inside a pass joins that very pass.
  for (auto& phase : phases_) phase.systems.push_back(system.get());
  systems_.push_back(std::move(system));
  systemUnused_.push_back(0);
}

void Engine::phaseUnused(System& system, SystemPhase phase) {
  const auto k = static_cast<std::size_t>(phase);
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].get() == &system) systemUnused_[i] |= static_cast<std::uint8_t>(1u << k);
  phases_[k].stale = true;  // not now: a pass of this phase may be going through the list
}

static_assert(static_cast<std::size_t>(SystemPhase::Render) + 1 == Engine::kPhaseCount);

void Engine::rebuildPhase(std::size_t phase) {
  PhaseList& list = phases_[phase];
  list.stale = false;
  list.systems.clear();
  const auto bit = static_cast<std::uint8_t>(1u << phase);
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (!(systemUnused_[i] & bit)) list.systems.push_back(systems_[i].get());
}

// By index: a service made on first use inside a phase (a sound played by a clip event) joins
// the list without invalidating the loop. A service found to leave the phase alone leaves the
// list before the next pass.
template <class F>
void Engine::forEachSystemIn(SystemPhase phase, F&& f) {
  const auto k = static_cast<std::size_t>(phase);
  if (phases_[k].stale) rebuildPhase(k);
  const std::vector<System*>& systems = phases_[k].systems;
  for (std::size_t i = 0; i < systems.size(); ++i) f(*systems[i]);
}

// Objects -----------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  Scene& target = parent ? parent->scene() : *scene_;
  return target.createObject(std::move(name), parent);
}

GameObject& Engine::instantiate(const Template& tmpl, Vec2 position, float rotation, GameObject* parent) {
  ++buildDepth_;
  GameObject& root = createObject(tmpl.name() + "(Clone)", parent);
  try {
    tmpl.build(root);
  } catch (...) {
    --buildDepth_;
    throw;
  }
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  --buildDepth_;
  if (buildDepth_ == 0 && root.scene().isLive()) root.activateTree();
  return root;
}

void Engine::destroy(GameObject& object, float delay) {
  if (delay > 0.0f) {
    delayed_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  if (object.markedForDestroy_) return;
  object.markedForDestroy_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
  if (component.markedForDestroy_) return;
  component.markedForDestroy_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::objectCreated() {
  ++objectsAlive_;
  peakObjectsAlive_ = std::max(peakObjectsAlive_, objectsAlive_);
}

void Engine::objectRemoved() { --objectsAlive_; }

// Removal order: every component of the subtree is disabled and told it is destroyed (parents
// before children), and only then is the memory released.
void Engine::runRemovalCallbacks(GameObject& object) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (auto* b = componentCast<Behaviour>(&c)) stopRoutines(*b);
    c.runRemoval();
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) runRemovalCallbacks(object.child(i));
}

void Engine::removeDestroyed() {
  // Callbacks of what is removed may destroy more; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queues trade places with lists kept for the purpose, so that neither is made afresh
    // each time something goes.
    std::vector<Ref<Component>>& components = componentsGoing_;
    components.clear();
    components.swap(componentDestroyQueue_);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      if (auto* b = componentCast<Behaviour>(c)) stopRoutines(*b);
      c->runRemoval();
      c->gameObject().purgeRemovedComponents();
    }
    components.clear();
    std::vector<Ref<GameObject>>& objects = objectsGoing_;
    objects.clear();
    objects.swap(destroyQueue_);
    for (auto& ref : objects) {
      if (GameObject* o = ref.get()) runRemovalCallbacks(*o);
    }
    for (auto& ref : objects) {
      GameObject* o = ref.get();
      if (!o) continue;
      std::unique_ptr<GameObject> owned = o->parent() ? o->parent()->detachChild(*o) : o->scene().releaseRoot(*o);
      owned.reset();
    }
    objects.clear();
  }
  compactBehaviours();
}

void Engine::destroyDue() {
  for (auto& d : delayed_) {
    if (GameObject* o = d.object.get(); o && time_.time + kTimeEpsilon >= d.dueTime) destroy(*o);
  }
  std::erase_if(delayed_, [&](auto& d) { return !d.object || time_.time + kTimeEpsilon >= d.dueTime; });
}

// Behaviours --------------------------------------------------------------------------------

void Engine::registerBehaviour(Behaviour& b) {
  b.order_ = nextBehaviourOrder_++;
  behaviours_.push_back(Listed{b.order_, &b});
}

void Engine::queueStart(Behaviour& b) {
  if (b.queuedForStart_ || b.started_) return;
  b.queuedForStart_ = true;
  pendingStart_.emplace_back(b);
}

void Engine::startPending() {
  std::vector<Ref<Behaviour>>& batch = startBatch_;
  while (!pendingStart_.empty()) {
    batch.clear();
    batch.swap(pendingStart_);  // starts queued meanwhile make the next batch
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      b->queuedForStart_ = false;
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      listBehaviour(*b);
      b->start();
    }
  }
  batch.clear();
}

namespace {
constexpr std::uint8_t bitOf(std::size_t callback) { return static_cast<std::uint8_t>(1u << callback); }
}  // namespace

void Engine::listBehaviour(Behaviour& b) {
  std::uint8_t unused = b.unusedCallbacks_;
  if (b.typeId() < unusedByClass_.size()) unused |= unusedByClass_[b.typeId()];
  for (std::size_t k = 0; k < kFrameCallbacks; ++k) {
    const std::uint8_t bit = bitOf(k);
    if ((b.listedIn_ & bit) || (unused & bit)) continue;
    auto& entries = listed_[k].entries;
    auto at = std::lower_bound(entries.begin(), entries.end(), b.order_,
                               [](const Listed& e, std::uint64_t order) { return e.order < order; });
    entries.insert(at, Listed{b.order_, &b});
    ++listed_[k].edits;
    b.listedIn_ |= bit;
  }
}

void Engine::unlistBehaviour(Behaviour& b) {
  for (std::size_t k = 0; k < kFrameCallbacks; ++k) unlistFrom(b, k);
}

void Engine::unlistFrom(Behaviour& b, std::size_t callback) {
  const std::uint8_t bit = bitOf(callback);
  if (!(b.listedIn_ & bit)) return;
  auto& entries = listed_[callback].entries;
  auto at = std::lower_bound(entries.begin(), entries.end(), b.order_,
                             [](const Listed& e, std::uint64_t order) { return e.order < order; });
  assert(at != entries.end() && at->behaviour == &b);
  entries.erase(at);
  ++listed_[callback].edits;
  b.listedIn_ &= static_cast<std::uint8_t>(~bit);
}

void Engine::callbackUnused(Behaviour& b, FrameCallback callback) {
  const auto k = static_cast<std::size_t>(callback);
  b.unusedCallbacks_ |= bitOf(k);
  // Class numbers are given to whole classes, so one instance speaks for all of its class.
  if (const std::uint32_t type = b.typeId(); type != 0) {
    if (unusedByClass_.size() <= type) unusedByClass_.resize(type + 1, 0);
    unusedByClass_[type] |= bitOf(k);
  }
  unlistFrom(b, k);
}

void Engine::behaviourGone(Behaviour& b) {
  unlistBehaviour(b);
  auto at = std::lower_bound(behaviours_.begin(), behaviours_.end(), b.order_,
                             [](const Listed& e, std::uint64_t order) { return e.order < order; });
  if (at == behaviours_.end() || at->behaviour != &b) return;
  at->behaviour = nullptr;
  ++behavioursGone_;
}

template <class F>
void Engine::forEachLiveBehaviour(F&& f) {
  // A snapshot by count: behaviours added during the loop wait for the next one.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i].behaviour;
    if (b && b->started_ && b->isActiveAndEnabled()) f(*b);
  }
}

// As forEachLiveBehaviour, over the listed behaviours only: a behaviour registered during the
// pass waits for the next one; one that stops being live before its turn is skipped, one that
// becomes live again before its turn is called. When a call changes the list, the pass finds its
// place again by the order of the behaviour it just called.
template <class F>
void Engine::forEachListed(FrameCallback callback, F&& f) {
  CallbackList& list = listed_[static_cast<std::size_t>(callback)];
  const std::uint64_t limit = nextBehaviourOrder_;
  std::size_t i = 0;
  while (i < list.entries.size()) {
    const Listed entry = list.entries[i];
    if (entry.order >= limit) break;
    const std::uint64_t edits = list.edits;
    f(*entry.behaviour);
    if (list.edits == edits) {
      ++i;
      continue;
    }
    auto next = std::upper_bound(list.entries.begin(), list.entries.end(), entry.order,
                                 [](std::uint64_t order, const Listed& e) { return order < e.order; });
    i = static_cast<std::size_t>(next - list.entries.begin());
  }
}

void Engine::compactBehaviours() {
  if (behavioursGone_ == 0) return;
  behavioursGone_ = 0;
  std::erase_if(behaviours_, [](const Listed& e) { return !e.behaviour; });
}

std::size_t Engine::behaviourCount() const {
  return static_cast<std::size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](auto& e) { return e.behaviour != nullptr; }));
}

void Engine::runUpdates() {
  forEachListed(FrameCallback::Update, [](Behaviour& b) { b.update(); });
}

void Engine::runGui() {
  forEachListed(FrameCallback::Gui, [](Behaviour& b) { BehaviourCallbacks::gui(b); });
}

void Engine::notifyFocus(bool hasFocus) {
  forEachLiveBehaviour([&](Behaviour& b) { b.onApplicationFocus(hasFocus); });
}

void Engine::notifyPause(bool paused) {
  forEachLiveBehaviour([&](Behaviour& b) { b.onApplicationPause(paused); });
}

void Engine::quit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  forEachLiveBehaviour([](Behaviour& b) { b.onApplicationQuit(); });
}

// Routines ----------------------------------------------------------------------------------

RoutineId Engine::startRoutine(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return 0;
  owner.startedRoutines_ = true;
  auto state = std::make_unique<RoutineState>();
  state->id = nextRoutineId_++;
  state->owner = &owner;
  state->top = routine.release();
  state->leaf = state->top;
  state->top.promise().state = state.get();
  RoutineState& ref = *state;
  routines_.push_back(std::move(state));
  resume(ref);
  return ref.id;
}

void Engine::resume(RoutineState& state) {
  ++state.running;
  state.wait = WaitKind::None;
  state.leaf.resume();
  --state.running;
  if (state.top.done()) state.done = true;
  if ((state.done || state.stopRequested) && state.running == 0 && state.top) {
    state.top.destroy();
    state.top = {};
    state.done = true;
  }
  if (state.done) routinesEnded_ = true;
}

void Engine::stopState(RoutineState& state) {
  if (state.done && !state.top) return;
  if (state.running > 0) {
    state.stopRequested = true;  // destroyed when its current segment returns
    return;
  }
  if (state.top) state.top.destroy();
  state.top = {};
  state.done = true;
  routinesEnded_ = true;
}

void Engine::stopRoutine(Behaviour& owner, RoutineId id) {
  if (!owner.startedRoutines_) return;
  for (auto& s : routines_)
    if (s->owner == &owner && s->id == id) stopState(*s);
}

// Called for every behaviour removed or deactivated; most never started a routine.
void Engine::stopRoutines(Behaviour& owner) {
  if (!owner.startedRoutines_) return;
  for (auto& s : routines_)
    if (s->owner == &owner) stopState(*s);
}

int Engine::routinesOf(const Behaviour& owner) const {
  int n = 0;
  for (auto& s : routines_)
    if (s->owner == &owner && !s->done && !s->stopRequested) ++n;
  return n;
}

std::size_t Engine::routineCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

void Engine::runRoutines() {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& s = *routines_[i];
    if (s.done || s.stopRequested || s.running > 0) continue;
    if (time_.frameCount <= s.waitFrame) continue;
    bool due = false;
    switch (s.wait) {
      case WaitKind::None:
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::GameTime: due = time_.time + kTimeEpsilon >= s.resumeAt; break;
      case WaitKind::RealTime: due = time_.realtimeSinceStartup + kTimeEpsilon >= s.resumeAt; break;
      case WaitKind::Condition: due = !s.condition || s.condition(); break;
    }
    if (due) resume(s);
  }
  if (!routinesEnded_) return;
  routinesEnded_ = false;
  std::erase_if(routines_, [](auto& s) { return s->done && s->running == 0 && !s->top; });
}

// Scenes ------------------------------------------------------------------------------------

void Engine::tearDown(Scene& scene) {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading(*this, scene);
  // Removal callbacks may create objects in the dying scene; they go with it.
  while (!scene.roots_.empty()) {
    for (GameObject* root : scene.rootObjects()) runRemovalCallbacks(*root);
    auto roots = std::move(scene.roots_);
    scene.roots_.clear();
    roots.clear();
  }
  compactBehaviours();
  std::erase_if(pendingStart_, [](auto& r) { return !r; });
}

bool Engine::prepareScene(int index) {
  const SceneRegistry::Entry* entry = registry_.byIndex(index);
  if (!entry || !entry->prepare) return false;
  entry->prepare();
  return true;
}

std::unique_ptr<Scene> Engine::buildScene(int index) {
  const SceneRegistry::Entry* entry = registry_.byIndex(index);
  if (!entry) {
    Log::error("no scene with index " + std::to_string(index));
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(*this, entry->index, entry->name);
  ++buildDepth_;
  entry->build(*scene);
  --buildDepth_;
  return scene;
}

Scene& Engine::openScene(int index, const std::string& name, const SceneRegistry::Builder& build) {
  auto scene = std::make_unique<Scene>(*this, index, name);
  ++buildDepth_;
  build(*scene);
  --buildDepth_;
  pendingScene_ = std::move(scene);
  switchScenes();
  return *scene_;
}

void Engine::loadScene(int index) {
  if (auto scene = buildScene(index)) pendingScene_ = std::move(scene);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(int index) {
  auto load = std::make_shared<SceneLoad>();
  load->index_ = index;
  loads_.push_back(load);
  return load;
}

void Engine::advanceLoads() {
  for (auto& load : loads_) {
    if (!load->staged_ && !load->done_) {
      if (!load->prepared_) {
        load->prepared_ = true;
        if (prepareScene(load->index_)) continue;  // the build waits for the next frame
      }
      load->staged_ = buildScene(load->index_);
      if (!load->staged_) {
        load->done_ = true;
        continue;
      }
      load->progress_ = 0.9f;
      load->builtInFrame_ = time_.frameCount;
    }
  }
}

void Engine::switchScenes() {
  for (auto& load : loads_) {
    const bool builtEarlier = load->builtInFrame_ < time_.frameCount;
    if (load->staged_ && load->allowActivation_ && builtEarlier && !pendingScene_) pendingScene_ = std::move(load->staged_);
  }
  if (!pendingScene_) return;
  std::unique_ptr<Scene> next = std::move(pendingScene_);
  tearDown(*scene_);
  scene_ = std::move(next);
  scene_->live_ = true;
  for (GameObject* root : scene_->rootObjects()) root->activateTree();
  for (auto& load : loads_) {
    if (!load->staged_ && !load->done_ && load->progress_ >= 0.9f) {
      load->progress_ = 1.0f;
      load->done_ = true;
    }
  }
  std::erase_if(loads_, [](auto& l) { return l->done_; });
}

// The frame ---------------------------------------------------------------------------------
//
// One frame, in order:
//   1. input: the main-thread queue, background loads, each service's frameBegin
//   2. start of behaviours not yet started
//   3. the fixed steps that are due; each: every fixedUpdate, then each service's fixedStep
//      (one physics step and its contact callbacks); behaviours created in a step start
//      before the next one
//   4. start of behaviours created meanwhile
//   5. every frame update
//   6. routines that are due
//   7. animators and their state hooks
//   8. visibility changes
//   9. delayed and deferred destruction, then a scene switch if one is due
//  10. the GUI pass and rendering

void Engine::runFixedSteps() {
  time_.fixedAccumulator += frameScaledSeconds_;
  int steps = 0;
  const double step = static_cast<double>(time_.fixedDeltaTime);
  while (time_.fixedAccumulator + kTimeEpsilon >= step) {
    if (steps == time_.maxFixedStepsPerFrame) {
      time_.fixedAccumulator = 0.0;  // too far behind: drop the rest rather than spiral
      break;
    }
    time_.fixedAccumulator -= step;
    ++fixedSteps_;
    time_.fixedTime = static_cast<double>(fixedSteps_) * step;
    runPendingStarts();
    time_.inFixedStep = true;
    forEachListed(FrameCallback::FixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
    forEachSystemIn(SystemPhase::FixedStep, [&](System& s) { s.fixedStep(*this, time_.fixedDeltaTime); });
    time_.inFixedStep = false;
    ++steps;
  }
  if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;
  float alpha = static_cast<float>(time_.fixedAccumulator / step);
  forEachSystemIn(SystemPhase::AfterFixedSteps, [&](System& s) { s.afterFixedSteps(*this, alpha); });
}

void Engine::frame(double realSeconds) {
  if (realSeconds < 0.0) realSeconds = 0.0;
  ++time_.frameCount;
  // Sums are kept in double so that a long run at 1/60 s per frame does not drift.
  double unscaled = std::min(realSeconds, static_cast<double>(time_.maximumDeltaTime));
  double scaled = unscaled * static_cast<double>(time_.timeScale);
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  time_.deltaTime = static_cast<float>(scaled);
  time_.realtimeSinceStartup += realSeconds;
  time_.unscaledTime += unscaled;
  time_.time += scaled;
  frameScaledSeconds_ = scaled;

  mainThread_.drain();
  advanceLoads();
  forEachSystemIn(SystemPhase::FrameBegin, [&](System& s) { s.frameBegin(*this); });

  runPendingStarts();
  runFixedSteps();
  runPendingStarts();
  runUpdates();
  runRoutines();
  forEachSystemIn(SystemPhase::Animate, [&](System& s) { s.animate(*this, time_.deltaTime); });
  forEachSystemIn(SystemPhase::Visibility, [&](System& s) { s.visibility(*this); });

  if (!delayed_.empty()) destroyDue();
  flushDestroyed();
  switchScenes();

  runGui();
  forEachSystemIn(SystemPhase::Render, [&](System& s) { s.render(*this); });
}

}  // namespace engine
