/*
 * Writes one debug line on entry and one on exit, and changes no game state.
 */
#include "game/run/charSimpleRotateScript.h"

#include "engine/core/Log.h"

void charSimpleRotateScript::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  engine::Log::debug("REMOVIGN FREEEZE");
}

void charSimpleRotateScript::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  engine::Log::debug("ADDING FREEEZE");
}
