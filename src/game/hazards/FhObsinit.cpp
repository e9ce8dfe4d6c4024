#include "game/hazards/FhObsinit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/hazards/ProbeReading.h"
#include "game/run/mainfile.h"
#include "game/world/pipecheck.h"

namespace {

/// A float in general form: up to seven significant digits, no trailing zeros ("0.35", "0.1166667").
std::string general(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return std::string(buffer, result.ptr);
}

int currentLevel() {
  const mainfile* controller = mainfile::MainFile.get();
  return controller ? controller->level : 0;
}

}  // namespace

float FhObsinit::getNextObjInitTime() {
  const float levels = static_cast<float>(currentLevel() + 1);
  if (engine::Log::wants(engine::LogLevel::Debug))
    engine::Log::debug("OBINIT " + general(0.35f / levels) + " / " + general(0.75f / levels));
  // The wait itself does not scale with the level; only the log line does.
  return engine::Random::range(0.35f, 0.75f);
}

void FhObsinit::awake() { fhobsinit.reset(this); }

void FhObsinit::start() {
  scndbase = false;
  beginSpacing();
  pipescript = probeOnChild<pipecheck>(gameObject(), 0);
  pipescript2 = probeOnChild<pipecheck>(gameObject(), 1);
}

void FhObsinit::whenDue() {
  if (reportsClear(pipescript) && reportsClear(pipescript2)) {
    // Over a cliff it waits, due, until firm ground comes.
    if (footingClear()) placeChosen();
    return;
  }
  // A base lies ahead: it gets the next obstacle, and the ground gets one only now and then.
  scndbase = true;
  if (!footingClear()) return;
  if (std::fmod(distance, 2.0f) < 0.8f && !obj.empty())
    placeGround(chooseIndexBelow(6));
  else
    restartWait();
}

void FhObsinit::initOBjs(engine::GameObject& abc) {
  if (obj2.empty()) return;
  const int r = engine::Random::range(0, std::min(6, static_cast<int>(obj2.size())));
  const engine::TemplatePtr& chosen = obj2[static_cast<std::size_t>(r)];
  if (!chosen) return;
  // Templates carry no offset of their own, so the copy starts on `abc` itself.
  engine::GameObject& copy = engine::instantiate(chosen, abc.transform().position(), abc.transform().rotation(), &abc);
  x.reset(&copy);
  copy.setParent(abc.parent(), true);
}
