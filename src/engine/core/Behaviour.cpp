#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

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
