#include "content/menu/MenuScene.h"

#include "content/Layers.h"
#include "content/PlayerInfoObject.h"
#include "content/hud/HudWidgets.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuShowcase.h"
#include "content/menu/MenuWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/menuscreenADS.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/scenesloader.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Scene;

/// The controller's object: the click (source 0) and the menu music (source 1, switched on by
/// the ambient routine).
GameObject& addController(GameObject& root) {
  GameObject& holder = hud_widgets::filler(root, "menuController");
  holder.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kClick), 0.8f);
  auto& music = holder.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kMenuMusic), 1.0f, true, true);
  music.setEnabled(false);
  holder.addComponent<MenuIUController>();
  holder.addComponent<scenesloader>();
  return holder;
}

/// Where the menu's banner shows, at the bottom centre; its behaviour asks for the banner. Made
/// after the controller, so the banner sees this start already counted in "firstTime".
void addBannerPlace(GameObject& root) {
  GameObject& place = hud_widgets::box(root, "menuscreenADS", {0.5f, 0}, {0, 0}, {728, 90});
  place.addComponent<menuscreenADS>();
}

}  // namespace

void buildMenuScene(Scene& scene) {
  applyLayerTable();
  addPlayerInfo(scene);
  const menu::MenuWorld world = menu::buildMenuWorld(scene);

  GameObject& root = scene.createObject("MenuCanvas");
  root.addComponent<engine::Canvas>();
  GameObject& holder = addController(root);
  auto& controller = *holder.getComponent<MenuIUController>();
  auto& loader = *holder.getComponent<scenesloader>();
  controller.rain.reset(world.rain);

  menu::buildHome(root, controller, loader);
  addBannerPlace(root);
  menu::buildSidePanel(root, controller);
  menu::buildStorePanel(root, controller);
  menu::buildLevelPanel(root, controller, loader);
  menu::buildSettingsPanel(root, controller);
  menu::buildLoadingOverlay(root, loader);
}

void registerMenuScene(engine::SceneRegistry& registry) {
  registry.add(kMenuSceneIndex, "menu", buildMenuScene);
  menu::registerMenuShowcases(registry);
}

}  // namespace content
