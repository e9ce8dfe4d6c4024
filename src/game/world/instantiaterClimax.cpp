#include "game/world/instantiaterClimax.h"

#include "game/world/WorldStream.h"
#include "game/world/instantiatercavecon.h"

void instantiaterClimax::onEnable() {
  // Each enabling starts one fresh stream, never a second one beside a running one.
  stopAllRoutines();
  startRoutine(instantiating());
}

engine::Routine instantiaterClimax::instantiating() {
  for (;;) {
    if (instantiatercavecon::ok) worldstream::feed(gameObject(), endI.get(), obj[0], worldstream::groundStreamLayer, cover_);
    co_await engine::WaitSeconds{cadence};
  }
}
