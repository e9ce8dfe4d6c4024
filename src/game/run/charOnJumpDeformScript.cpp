/*
 * Raises isOnHurtAnim on entry and clears it on exit; charJump returns early while it is set.
 */
#include "game/run/charOnJumpDeformScript.h"

#include "game/run/charscript.h"

void charOnJumpDeformScript::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  charscript::isOnHurtAnim = true;
}

void charOnJumpDeformScript::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
  charscript::isOnHurtAnim = false;
}
