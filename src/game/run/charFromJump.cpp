/*
 * Entering the state adds liftForce once; without a body nothing happens.
 */
#include "game/run/charFromJump.h"

#include "game/run/charscript.h"

void charFromJump::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (engine::Rigidbody* body = charscript::Body()) body->addForce({0.0f, liftForce});
}
