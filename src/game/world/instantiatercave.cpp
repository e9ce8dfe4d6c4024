/*
 * Feeds two slots per frame, each with its own cover memo, so the layers' remembered pieces are
 * not mixed.
 */
#include "game/world/instantiatercave.h"

#include "game/world/WorldStream.h"

void instantiatercave::start() { startRoutine(instantiating()); }

engine::Routine instantiatercave::instantiating() {
  for (;;) {
    worldstream::feed(gameObject(), endI.get(), obj[0], 15, cover_[0]);
    worldstream::feed(gameObject(), endI.get(), obj[1], 16, cover_[1]);
    co_await engine::NextFrame{};
  }
}
