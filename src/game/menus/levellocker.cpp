/*
 * Walks two parallel arrays from the first locked level to the end.
 */
#include "game/menus/levellocker.h"

#include "engine/ui/Button.h"
#include "game/state/playerinfo.h"

void levellocker::start() {
  const int r = playerinfo::data.reallevel;
  if (r + 1 > levelCount - 1) return;
  // With reallevel 3, indices 4 to 7 are locked; the max keeps a negative value from indexing
  // below 0.
  for (int j = std::max(r + 1, 0); j < levelCount; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (engine::GameObject* button = images[k].get())
      if (auto* b = button->getComponent<engine::Button>()) b->setEnabled(false);
    if (engine::GameObject* lock = HideImages[k].get()) lock->setActive(true);
  }
}
