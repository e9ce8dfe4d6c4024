// The store panel's place in the menu: its frame, title and back path. The store's own rows
// (duration upgrades and stocks, bought with points) are built into `body` by the store.
#include "content/hud/HudWidgets.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "game/menus/MenuIUController.h"

namespace content::menu {

using engine::GameObject;

GameObject& buildStorePanel(GameObject& root, MenuIUController& menu) {
  GameObject* body = nullptr;
  GameObject& panel = subPanel(root, "storePanel", "STORE", menu, {1300, 820}, &body);
  menu.storeobj.reset(&panel);
  return panel;
}

}  // namespace content::menu
