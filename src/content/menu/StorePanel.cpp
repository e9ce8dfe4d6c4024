// The store panel of the menu: its frame, title and back path around the store's own rows
// (duration upgrades and stocks, bought with points). It takes nearly the whole screen: the
// thirteen rows must read at a glance without scrolling.
#include "content/hud/HudWidgets.h"
#include "content/menu/StoreContent.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "game/menus/MenuIUController.h"

namespace content::menu {

using engine::GameObject;

GameObject& buildStorePanel(GameObject& root, MenuIUController& menu) {
  GameObject* body = nullptr;
  GameObject& panel = subPanel(root, "storePanel", "STORE", menu, {1840, 1030}, &body);
  fillStorePanel(*body);
  menu.storeobj.reset(&panel);
  return panel;
}

}  // namespace content::menu
