/*
 * Finds the level controller once, then adds the step on each press: at level 8 a step up gives 9,
 * clamped back to 8.
 */
#include "game/menus/LevelStep.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/run/mainfile.h"

void LevelStep::start() {
  if (engine::GameObject* holder = engine::findObject("mainscript")) mainscript.reset(holder->getComponent<mainfile>());
}

void LevelStep::onPointerDown(const engine::PointerEventData&) {
  if (mainfile* controller = mainscript.get())
    controller->level = std::clamp(controller->level + step_, lowestLevel, highestLevel);
}
