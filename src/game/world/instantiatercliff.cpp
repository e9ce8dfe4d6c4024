/*
 * Feeds its one template to the ground stream every frame, passing no cover memo.
 */
#include "game/world/instantiatercliff.h"

#include "game/world/WorldStream.h"

void instantiatercliff::start() { startRoutine(instantiating()); }

engine::Routine instantiatercliff::instantiating() {
  for (;;) {
    worldstream::feed(gameObject(), endI.get(), obj, worldstream::groundStreamLayer);
    co_await engine::NextFrame{};
  }
}
