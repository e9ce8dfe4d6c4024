/*
 * Forwards each call to the current engine's TimeState and keeps no copy, so a new time scale is
 * visible to the next read.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& now() { return Engine::current().time(); }
}  // namespace

float Time::deltaTime() { return now().inFixedStep ? now().fixedDeltaTime : now().deltaTime; }
float Time::unscaledDeltaTime() { return now().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return now().fixedDeltaTime; }
float Time::timeScale() { return now().timeScale; }
void Time::setTimeScale(float scale) { now().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::time() { return now().inFixedStep ? now().fixedTime : now().time; }
double Time::unscaledTime() { return now().unscaledTime; }
double Time::realtimeSinceStartup() { return now().realtimeSinceStartup; }
std::int64_t Time::frameCount() { return now().frameCount; }

}  // namespace engine
