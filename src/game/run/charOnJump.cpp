/*
 * Entry restores the standing circles; each update then copies grounded and raises the trigger for
 * as long as it is true.
 */
#include "game/run/charOnJump.h"

#include "engine/animation/Animator.h"
#include "game/run/CharacterColliders.h"

void charOnJump::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) { CharacterColliders::standing(); }

void charOnJump::onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  ground = charscript::grounded;
  if (ground) animator.setTrigger("grounded");
}
