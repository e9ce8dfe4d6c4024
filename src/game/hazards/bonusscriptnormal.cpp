/*
 * Lights a random number of leading children when a formation is due.
 */
#include "game/hazards/bonusscriptnormal.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/hazards/FormationDot.h"

void bonusscriptnormal::start() {
  if (!timeData) {
    engine::destroy(gameObject());
    engine::destroy(*this);
    return;
  }
  // Children 0..10 - a: between 3 and 11 dots; the rest stay dark.
  const int a = engine::Random::range(0, 9);
  // With a = 8 the last index is 11 - 1 - 8 = 2, three dots; with a = 0 it is 10.
  for (int i = 0; i <= kDots - 1 - a && static_cast<std::size_t>(i) < gameObject().childCount(); ++i) {
    const float s = engine::Random::range(0.3f, 0.5f);
    showFormationDot(gameObject().child(static_cast<std::size_t>(i)), s);
  }
  timeData = false;
}
