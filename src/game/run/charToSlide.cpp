/*
 * Entry calls sliding(), which does nothing without a running character.
 */
#include "game/run/charToSlide.h"

#include "game/run/CharacterColliders.h"

void charToSlide::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) { CharacterColliders::sliding(); }
