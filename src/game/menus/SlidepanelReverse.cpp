/*
 * Checks the menu's static home flag on state exit, so no menu instance is needed.
 */
#include "game/menus/SlidepanelReverse.h"

#include "game/menus/MenuIUController.h"

void SlidepanelReverse::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (MenuIUController::slideactive) MenuIUController::scrolldisp();
}
