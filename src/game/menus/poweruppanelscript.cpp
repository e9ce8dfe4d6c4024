#include "game/menus/poweruppanelscript.h"

#include <string>

#include "game/hud/HudHooks.h"
#include "game/state/playerinfo.h"

void poweruppanelscript::start() {
  // The HUD tells the panel when a unit was used.
  engine::Ref<poweruppanelscript> self(this);
  HudHooks::stockPanelCheck = [self](int no) {
    if (self) self->check(no);
  };
  if (icons[0] && icons[1]) diff = icons[1]->transform().position().x - icons[0]->transform().position().x;
  for (int i = 0; i < BoostIndex::stockKinds; ++i) check(i);
}

void poweruppanelscript::check(int i) {
  if (i < 0 || i >= BoostIndex::stockKinds) return;
  const auto index = static_cast<std::size_t>(i);
  const int owned = playerinfo::data.stock[index];
  if (stockNo[index]) stockNo[index]->setText(std::to_string(owned));
  if (owned > 0) return;
  if (engine::GameObject* icon = icons[index].get()) {
    // Hidden once: a kind already closed up does not move the row again.
    if (!icon->activeSelf()) return;
    icon->setActive(false);
  }
  for (std::size_t k = index + 1; k < icons.size(); ++k)
    if (engine::GameObject* later = icons[k].get()) later->transform().translate({-diff, 0.0f});
}
