#include "game/world/mtSecondBaseInit.h"

#include "engine/core/Random.h"
#include "game/world/WorldStream.h"

void mtSecondBaseInit::start() {
  stat = 0;
  tempdist = 1.0f;
  dist = 0.0f;
  startRoutine(setUpdate());
}

void mtSecondBaseInit::fixedUpdate() { dist += counterStep; }

engine::Routine mtSecondBaseInit::setUpdate() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{cadence};
  }
}

void mtSecondBaseInit::check() {
  if (!(dist > tempdist || stat != 0)) return;
  if (worldstream::lineCovered(gameObject(), endI.get(), worldstream::secondBaseLayer, cover_)) return;
  switch (stat) {
    case 0:
      worldstream::lay(obj[worldstream::pick(15)], gameObject(), firstHeight);
      endGroupOr(31, 1);
      break;
    case 1:
      worldstream::lay(space, gameObject(), spaceHeight);
      stat = 2;
      break;
    case 2:
      worldstream::lay(obj[worldstream::pick(15)], gameObject(), laterHeight);
      endGroupOr(51, 1);
      break;
    default:
      break;
  }
}

// A roll below `chance` ends the group; the threshold grows from its own value, not from the
// counter, so a counter far ahead starts the next group with no open stretch.
void mtSecondBaseInit::endGroupOr(int chance, int next) {
  if (worldstream::roll() < chance) {
    stat = 0;
    tempdist += engine::Random::range(1.1f, 1.9f);
  } else {
    stat = next;
  }
}
