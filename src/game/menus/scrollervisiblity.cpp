/*
 * Leaving the state calls scrolldisp, but only while slideactive is set.
 */
#include "game/menus/scrollervisiblity.h"

#include "game/menus/MenuIUController.h"

void scrollervisiblity::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (MenuIUController::slideactive) MenuIUController::scrolldisp();
}
