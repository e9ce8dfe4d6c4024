/*
 * Builds the side panel off the right edge of the screen with its four buttons, each calling one
 * operation of the menu controller. The finished panel is then handed to the controller and to the
 * scroll hint's slide behaviour.
 */
#include "content/hud/HudWidgets.h"
#include "content/menu/MenuAnimations.h"
#include "content/menu/MenuIcons.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/menuslide.h"

namespace content::menu {

using engine::GameObject;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::menu;

void buildSidePanel(GameObject& root, MenuIUController& menu) {
  using menu_animations::kPanelWidth;
  // With the pivot on its right edge, the panel rests with its left edge 40 units beyond the
  // screen's right edge, so none of it shows before it slides in.
  GameObject& panel = box(root, "sidePanel", {1, 0.5f}, {kPanelWidth + 40.0f, 0}, {kPanelWidth, 640});
  panel.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  rounded(panel, colours::cardSolid, 40);
  panel.addComponent<engine::Animator>(menu_animations::sidePanel());
  GameObject& heading = box(panel, "title", {0.5f, 1}, {0, -34}, {kPanelWidth - 60, 60});
  label(heading, "MENU", 44, colours::muted, engine::TextAlign::Center, true);

  const Vec2 size{kPanelWidth - 70, 104};
  // The step of 124 leaves 20 between buttons 104 high; the four rows sit at -122, -246, -370 and
  // -494.
  auto row = [&](int i) { return Vec2{0, -122 - 124.0f * static_cast<float>(i)}; };
  iconButton(panel, "storeButton", {0.5f, 1}, row(0), size, menu_icons::cart(colours::cardSolid), "STORE", colours::accent,
             [&menu] { menu.store(); });
  iconButton(panel, "levelButton", {0.5f, 1}, row(1), size, menu_icons::levels(colours::ink), "LEVELS", colours::row,
             [&menu] { menu.level(); });
  iconButton(panel, "settingsButton", {0.5f, 1}, row(2), size, menu_icons::gear(colours::ink), "SETTINGS", colours::row,
             [&menu] { menu.settings(); });
  iconButton(panel, "quitButton", {0.5f, 1}, row(3), size, menu_icons::power(colours::healthLow), "QUIT", colours::row,
             [&menu] { menu.quit(); });
  menu.panel.reset(&panel);
  // The hint has to be in the controller before this runs, which is why the home part is built
  // first; without it the link is skipped silently.
  if (GameObject* hint = menu.scrollobject.get())
    if (auto* slide = hint->getComponent<menuslide>()) slide->panel.reset(&panel);
}

}  // namespace content::menu
