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
  if (Engine::exists()) Engine::current().stopRoutines(*this);
}

void Behaviour::liveChanged(bool live) {
  if (live && !started_) engine().queueStart(*this);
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
