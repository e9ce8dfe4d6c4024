/*
 * Spaces single bases along the view: a counter grows in fixedUpdate while a routine repeats
 * check, which tests distance, then cliff probe, then line, and lays one random base.
 */
#include "game/world/LoneBaseBuilder.h"

#include "engine/core/Random.h"
#include "game/world/WorldStream.h"
#include "game/world/cliffcheck.h"

void LoneBaseBuilder::start() {
  distance = 0.0f;
  tempdistance = 2.0f;
  cliffscript.reset(findProbe());
  startRoutine(setUpdate());
}

void LoneBaseBuilder::fixedUpdate() { distance += counterStep; }

engine::Routine LoneBaseBuilder::setUpdate() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{cadence()};
  }
}

// A level without a cliff probe has no cliffs to keep the bases off.
bool LoneBaseBuilder::due() const {
  if (!(distance > tempdistance)) return false;
  const cliffcheck* probe = cliffscript.get();
  return !probe || probe->check();
}

void LoneBaseBuilder::check() {
  if (!due()) return;
  if (worldstream::lineCovered(gameObject(), endI.get(), worldstream::secondBaseLayer, cover_)) return;
  worldstream::lay(obj[worldstream::pick(6)], gameObject(), height());
  // Measured from the present distance, so time spent blocked does not shorten the gap: at 4.0 the
  // next threshold is 4.5 to 5.3.
  tempdistance = distance + engine::Random::range(0.5f, 1.3f);
}
