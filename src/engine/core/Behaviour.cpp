/*
 * Connects a behaviour to the engine: going live queues it for its start or, once started, lists
 * it again, and routines and timed calls are handed to the engine with this behaviour as owner.
 * The base callback bodies report themselves unused, so a call that reaches one is how a missing
 * override is discovered.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once invoke() has returned.
Routine callLater(std::function<void()> call, float delay, float period, bool repeat) {
  co_await WaitSeconds{delay};
  call();
  while (repeat) {
    co_await WaitSeconds{period};
    call();
  }
}

}  // namespace

Behaviour::~Behaviour() {
  // A behaviour may be destroyed when no engine exists, and then there is nothing to unregister
  // from.
  if (!Engine::exists()) return;
  Engine& engine = Engine::current();
  engine.stopRoutines(*this);
  engine.behaviourGone(*this);
}

void Behaviour::liveChanged(bool live) {
  Engine& e = engine();
  if (!live) {
    e.unlistBehaviour(*this);
  } else if (started_) {
    e.listBehaviour(*this);
  } else {
    e.queueStart(*this);
  }
}

void Behaviour::fixedUpdate() { engine().callbackUnused(*this, FrameCallback::FixedUpdate); }

void Behaviour::update() { engine().callbackUnused(*this, FrameCallback::Update); }

void Behaviour::onGui() { engine().callbackUnused(*this, FrameCallback::Gui); }

void Behaviour::onTriggerEnter(Collider&) { contactCallbackUnused(ContactCallback::TriggerEnter); }

void Behaviour::onTriggerStay(Collider&) { contactCallbackUnused(ContactCallback::TriggerStay); }

void Behaviour::onTriggerExit(Collider&) { contactCallbackUnused(ContactCallback::TriggerExit); }

void Behaviour::onCollisionEnter(const Collision&) { contactCallbackUnused(ContactCallback::CollisionEnter); }

void Behaviour::onCollisionExit(const Collision&) { contactCallbackUnused(ContactCallback::CollisionExit); }

// Checks the object's own bit first, then its class's. A class numbered 0 has no table entry, so
// each such object counts as a new finding; otherwise the count moves once per class and callback,
// telling caches they may be stale.
void Behaviour::contactCallbackUnused(ContactCallback callback) {
  const auto bit = static_cast<std::uint8_t>(callback);
  if (unusedContacts_ & bit) return;
  unusedContacts_ |= bit;
  const std::uint32_t type = typeId();
  if (type != 0) {
    auto& table = BehaviourCallbacks::unusedContactsByClass_;
    if (table.size() <= type) table.resize(type + 1, 0);
    if (table[type] & bit) return;
    table[type] |= bit;
  }
  ++BehaviourCallbacks::contactFindings_;
}

RoutineId Behaviour::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }

void Behaviour::stopRoutine(RoutineId id) { engine().stopRoutine(*this, id); }

void Behaviour::stopAllRoutines() { engine().stopRoutines(*this); }

int Behaviour::runningRoutines() const { return engine().routinesOf(*this); }

RoutineId Behaviour::invoke(std::function<void()> call, float delay) {
  return startRoutine(callLater(std::move(call), delay, 0.0f, false));
}

RoutineId Behaviour::invokeRepeating(std::function<void()> call, float delay, float period) {
  return startRoutine(callLater(std::move(call), delay, period, true));
}

}  // namespace engine
