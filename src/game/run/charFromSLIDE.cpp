/*
 * Entry resizes the first circle and clears slide, which charSlide tests; exit puts both circles
 * back to standing size.
 */
#include "game/run/charFromSLIDE.h"

#include "game/run/CharacterColliders.h"

void charFromSLIDE::onStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  CharacterColliders::setFirst(CharacterColliders::risingRadius);
  charscript::slide = false;
}

void charFromSLIDE::onStateExit(engine::Animator&, const engine::AnimatorStateInfo&) { CharacterColliders::standing(); }
