/*
 * Gives each phase a default body that reports this service and that phase to the engine, ignoring
 * any step length or alpha. An override replaces the report, so the phase stays in use.
 */
#include "engine/core/System.h"

#include "engine/core/Engine.h"

namespace engine {

void System::frameBegin(Engine& engine) { engine.phaseUnused(*this, SystemPhase::FrameBegin); }

void System::fixedStep(Engine& engine, float /*dt*/) { engine.phaseUnused(*this, SystemPhase::FixedStep); }

void System::afterFixedSteps(Engine& engine, float /*alpha*/) {
  engine.phaseUnused(*this, SystemPhase::AfterFixedSteps);
}

void System::animate(Engine& engine, float /*dt*/) { engine.phaseUnused(*this, SystemPhase::Animate); }

void System::visibility(Engine& engine) { engine.phaseUnused(*this, SystemPhase::Visibility); }

void System::render(Engine& engine) { engine.phaseUnused(*this, SystemPhase::Render); }

}  // namespace engine
