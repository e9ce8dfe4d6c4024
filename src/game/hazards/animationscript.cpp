/*
 * Polls the arrow keys each frame and turns their sum into an animator trigger and, for the right
 * arrow, a push on the body.
 */
#include "game/hazards/animationscript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

float animationscript::horizontalAxis() {
  float h = 0.0f;
  // Both keys together give 1 - 1 = 0, so update then does nothing.
  if (engine::Input::getKey(engine::Key::Right)) h += 1.0f;
  if (engine::Input::getKey(engine::Key::Left)) h -= 1.0f;
  return h;
}

void animationscript::start() { animator.reset(gameObject().getComponent<engine::Animator>()); }

void animationscript::update() {
  const float h = horizontalAxis();
  if (h > 0.0f) {
    if (engine::Animator* a = animator.get()) a->setTrigger("slide");
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->addForce({0.0f, push});
  } else if (h < 0.0f) {
    if (engine::Animator* a = animator.get()) a->setTrigger("run");
  }
}
