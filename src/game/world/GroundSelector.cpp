/*
 * Runs a selector's single step; the controller is looked up before the routine starts, and
 * without one holdLevel does nothing.
 */
#include "game/world/GroundSelector.h"

#include "game/run/mainfile.h"
#include "game/world/WorldStream.h"

void GroundSelector::start() {
  mainscript.reset(worldstream::findController());
  startRoutine(setUpdate());
}

engine::Routine GroundSelector::setUpdate() {
  layNext();
  co_await engine::NextFrame{};
}

void GroundSelector::holdLevel(bool hold) {
  if (mainfile* controller = mainscript.get()) controller->upgradelevel = !hold;
}
