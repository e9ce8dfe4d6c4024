/*
 * Builds raised groups one piece at a time. A counter grows in fixedUpdate while a routine repeats
 * check, which lays at most one piece and moves the state on. The threshold is redrawn only when a
 * group closes, so an open group waits only for its clear line.
 */
#include "game/world/Fog2ndInit.h"

#include "engine/core/Random.h"
#include "game/world/WorldStream.h"

void Fog2ndInit::start() {
  stat = 0;
  distance = 0.0f;
  tempdistance = 2.0f;
  startRoutine(setUpdate());
}

void Fog2ndInit::fixedUpdate() { distance += counterStep; }

engine::Routine Fog2ndInit::setUpdate() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{cadence};
  }
}

void Fog2ndInit::check() {
  if (!(distance > tempdistance)) return;
  if (worldstream::lineCovered(gameObject(), endI.get(), worldstream::secondBaseLayer, cover_)) return;
  switch (stat) {
    case 0:
      worldstream::lay(begobj[worldstream::pick(2)], gameObject());
      // Rolls 51 to 99 open a longer group, 49 in 100; otherwise the begin piece stands alone.
      if (worldstream::roll() >= 51) {
        stat = 1;
        FogObsGate::firstobs = false;
      } else {
        FogObsGate::firstobs = true;
        restartGap();
      }
      break;
    case 1:
      worldstream::lay(contobj[worldstream::pick(2)], gameObject());
      // Rolls 0 to 70, 71 in 100, skip the second continue piece.
      stat = worldstream::roll() <= 70 ? 3 : 2;
      FogObsGate::firstobs = true;
      break;
    case 2:
      worldstream::lay(contobj2[worldstream::pick(2)], gameObject());
      stat = 3;
      FogObsGate::firstobs = false;
      break;
    case 3:
      worldstream::lay(endobj[worldstream::pick(2)], gameObject());
      stat = 0;
      FogObsGate::firstobs = true;
      restartGap();
      break;
    default:
      break;
  }
}

void Fog2ndInit::restartGap() { tempdistance = distance + engine::Random::range(0.5f, 1.3f); }
