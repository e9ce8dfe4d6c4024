#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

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

}  // namespace engine
