/*
 * Registers one scene per menu state and drives the menu into that state once it is running. Each
 * scene is the ordinary menu plus a "showcase" object whose behaviour waits for the controller,
 * slides the side panel in, opens the wanted state and then removes itself.
 */
#include "content/menu/MenuShowcase.h"

#include <string>

#include "content/menu/MenuScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/scenesloader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::menu {

// Runs once, in the first frame update after the menu has started.
void MenuShowcase::update() {
  // Until the controller exists and has started, the update returns and tries again on the next
  // frame.
  engine::GameObject* holder = engine::findObject("menuController");
  auto* menu = holder ? holder->getComponent<MenuIUController>() : nullptr;
  if (!menu || !menu->hasStarted()) return;
  // Every state but the loading screen is reached through the side panel, as a player does.
  if (engine::GameObject* panel = menu->panel.get()) panel->getComponent<engine::Animator>()->setBool("slide", true);
  if (engine::GameObject* hint = menu->scrollobject.get()) hint->setActive(false);
  switch (show) {
    // Nothing more to open: the side panel was already told to slide in above.
    case Show::PanelIn: break;
    case Show::Levels: menu->level(); break;
    case Show::Settings: menu->settings(); break;
    case Show::Store: menu->store(); break;
    // Shows the overlay and a tip without loading anything.
    case Show::Loading: {
      auto* loader = holder->getComponent<scenesloader>();
      if (loader && loader->fadeOverlay) {
        loader->fadeOverlay->gameObject().setActive(true);
        loader->fadeOverlay->setAlpha(1.0f);
        if (loader->tipText) loader->tipText->setText("TIP : SLIDE FROM THE AIR TO LAND QUICKLY !");
        if (loader->loadlogo) loader->loadlogo->setFillAmount(0.6f);
      }
      break;
    }
  }
  // Removing the behaviour keeps it from forcing the state again on later frames, so the menu can
  // be used normally from here.
  engine::destroy(*this);
}

void registerMenuShowcases(engine::SceneRegistry& registry) {
  struct Entry {
    const char* name;
    MenuShowcase::Show show;
  };
  const Entry entries[] = {{"menu-panel", MenuShowcase::Show::PanelIn},
                           {"menu-levels", MenuShowcase::Show::Levels},
                           {"menu-settings", MenuShowcase::Show::Settings},
                           {"menu-store", MenuShowcase::Show::Store},
                           {"menu-loading", MenuShowcase::Show::Loading}};
  // Indices follow the table's order from 160, so "menu-panel" is 160 and "menu-loading" 164;
  // inserting an entry shifts those after it.
  int index = kMenuShowcaseFirst;
  for (const Entry& e : entries) {
    // Copied so that the builder holds its own value: the table is a local and is gone when the
    // scene is built later.
    const MenuShowcase::Show show = e.show;
    registry.add(index++, e.name, [show](engine::Scene& scene) {
      buildMenuScene(scene);
      scene.createObject("showcase").addComponent<MenuShowcase>().show = show;
    });
  }
}

}  // namespace content::menu
