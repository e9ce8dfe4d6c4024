/*
 * Once started, offers its single template to worldstream::feed each frame, with one cover memo
 * kept between frames.
 */
#include "game/world/instantiater.h"

#include "game/world/WorldStream.h"

void instantiater::start() { startRoutine(instantiating()); }

engine::Routine instantiater::instantiating() {
  for (;;) {
    worldstream::feed(gameObject(), endI.get(), obj, worldstream::groundStreamLayer, cover_);
    co_await engine::NextFrame{};
  }
}
