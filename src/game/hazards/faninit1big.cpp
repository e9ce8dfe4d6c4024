/*
 * Draws index 0 or 1 and instantiates that template in its own place; an empty slot creates
 * nothing.
 */
#include "game/hazards/faninit1big.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

void faninit1big::start() {
  const engine::TemplatePtr& chosen = obj[static_cast<std::size_t>(engine::Random::range(0, 2))];
  if (chosen) engine::instantiate(chosen, transform().position(), transform().rotation(), &gameObject());
}
