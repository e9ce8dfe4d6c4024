/*
 * Tries the unplaced slots from 1 upwards each frame, publishes slot 4's flag through ok, and ends
 * once no slot is left.
 */
#include "game/world/instantiatercavecon.h"

#include "engine/core/Engine.h"
#include "game/world/WorldStream.h"

void instantiatercavecon::start() {
  arsize = static_cast<int>(obj.size());
  // One flag per slot, and at least the five that `ok` reads.
  if (allset.size() < std::max<std::size_t>(obj.size(), 5)) allset.resize(std::max<std::size_t>(obj.size(), 5), false);
  cover_.resize(obj.size());
  startRoutine(instantiating());
}

engine::Routine instantiatercavecon::instantiating() {
  for (;;) {
    pass();
    co_await engine::NextFrame{};
  }
}

void instantiatercavecon::pass() {
  for (int k = 1; k < arsize; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    // The flag is tested first, so a placed slot is not probed again, and an empty slot is passed
    // over before its line is checked.
    if (!allset[slot] && obj[slot] && !worldstream::lineCovered(gameObject(), endI.get(), 11 + k, cover_[slot])) {
      worldstream::lay(obj[slot], gameObject());
      allset[slot] = true;
    }
    ok = allset[4];
  }
  for (int k = 1; k < arsize; ++k)
    if (!allset[static_cast<std::size_t>(k)]) count += 1;
  if (count == 0) engine::destroy(*this);
  // Cleared so that the next pass counts from zero.
  count = 0;
}
