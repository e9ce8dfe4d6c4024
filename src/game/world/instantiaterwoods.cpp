/*
 * Walks its slots in a fixed order each frame, with a separate cover memo for each.
 */
#include "game/world/instantiaterwoods.h"

#include "game/world/WorldStream.h"

void instantiaterwoods::start() { startRoutine(instantiating()); }

engine::Routine instantiaterwoods::instantiating() {
  for (;;) {
    // Starts at 1, so 11 + slot runs from 12 to 15.
    for (int slot = 1; slot <= 4; ++slot)
      worldstream::feed(gameObject(), endI.get(), obj[static_cast<std::size_t>(slot)], 11 + slot,
                        cover_[static_cast<std::size_t>(slot)]);
    co_await engine::NextFrame{};
  }
}
