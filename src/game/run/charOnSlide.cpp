/*
 * Shrinks the circles on entry and hands slide2 to the animator while sliding; exit clears it, so
 * a request cannot carry over into the next slide.
 */
#include "game/run/charOnSlide.h"

#include "engine/animation/Animator.h"
#include "game/run/CharacterColliders.h"

void charOnSlide::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) { CharacterColliders::sliding(); }

void charOnSlide::onStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&) {
  animator.setBool("slidecont", charscript::slide2);
}

void charOnSlide::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) { charscript::slide2 = false; }
