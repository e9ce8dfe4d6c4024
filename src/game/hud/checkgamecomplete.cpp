/*
 * Raises the flag for the level-complete panel on the first touch from the character's layer: at
 * once when the level reached is above 7, otherwise from a routine that attaches the board to the
 * camera and waits first.
 */
#include "game/hud/checkgamecomplete.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/hud/GameUIController.h"
#include "game/run/mainfile.h"

namespace {
constexpr int kCharacterLayer = 0;
constexpr int kLastLevel = 7;
}  // namespace

void checkgamecomplete::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != kCharacterLayer || reached_) return;
  reached_ = true;
  const mainfile* controller = mainfile::MainFile.get();
  // Without a level controller the delayed way is taken too.
  if (controller && controller->levelReached() > kLastLevel)
    GameUIController::showlevelpassed = true;
  else
    startRoutine(setUpdate());
}

engine::Routine checkgamecomplete::setUpdate() {
  if (engine::GameObject* board = gameObject().parent()) board->setParent(engine::findObject("Main Camera"), true);
  co_await engine::WaitSeconds{panelDelay};
  GameUIController::showlevelpassed = true;
}
