/*
 * Sets one pace at once and then redraws on a timer, whose first call comes only after a full
 * period.
 */
#include "game/hazards/fanscript.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void fanscript::start() {
  newPace();
  invokeRepeating([this] { newPace(); }, period, period);
}

void fanscript::newPace() {
  if (auto* animator = gameObject().getComponent<engine::Animator>())
    animator->setSpeed(engine::Random::range(slowest, fastest));
}
