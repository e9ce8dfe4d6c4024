#include "game/world/groundscript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/run/mainfile.h"
#include "game/world/WorldStream.h"

void groundscript::start() {
  groundsafelimit = 6;
  num += 1;
  GroundSelector::start();
}

void groundscript::layNext() {
  switch (stat) {
    case 0:
      fromLevelGround();
      break;
    case 1:
      worldstream::lay(cliffcon[worldstream::pick(6)], gameObject(), engine::Random::range(connectLow, connectHigh));
      stat = 2;
      engine::Log::debug("MOUNT GRD CON");
      break;
    case 2:
      worldstream::lay(cliff2[worldstream::pick(6)], gameObject());
      stat = 3;
      engine::Log::debug("MOUNT GRD 2");
      break;
    case 3:
      afterCliffEnd();
      break;
    default:
      stat = 0;  // an unknown state counts as level ground; this selector lays nothing
      break;
  }
  engine::destroy(gameObject());
}

void groundscript::fromLevelGround() {
  // The safe start: no roll at all for the first selectors of the process.
  if (num <= groundsafelimit) {
    worldstream::lay(ordinary, gameObject());
    return;
  }
  x = worldstream::roll();
  if (x >= 36) {
    worldstream::lay(cliff1[worldstream::pick(6)], gameObject());
    stat = 1;
    engine::Log::debug("MOUNT GRD 1");
    holdLevel(true);
    bridgetime += 1;
  } else if (x <= 14 && bridgetime >= 6) {
    worldstream::lay(bidge, gameObject());
    bridgetime = 0;
  } else {
    worldstream::lay(ordinary, gameObject());
  }
}

void groundscript::afterCliffEnd() {
  if (worldstream::roll() >= 91) {
    // A chained cliff: the run goes on, still held back, and is not counted for the bridge.
    worldstream::lay(cliff1[worldstream::pick(6)], gameObject());
    stat = 1;
    return;
  }
  worldstream::lay(ordinary, gameObject());
  stat = 0;
  holdLevel(false);
}
