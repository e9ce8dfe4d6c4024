/*
 * Builds the level picker: a hidden panel with a card for each level in rows of four. Each card's
 * button asks the scene loader for its level, and the card and its lock cover are handed to
 * levellocker under the level's index. The panel itself goes to the menu controller, which is also
 * what its back button calls.
 */
#include <array>

#include "content/hud/HudWidgets.h"
#include "content/menu/MenuIcons.h"
#include "content/menu/MenuPalette.h"
#include "content/menu/MenuPanels.h"
#include "content/world/WorldPalette.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuIUController.h"
#include "game/menus/levellocker.h"
#include "game/menus/scenesloader.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::menu;

// Indexed by level, so the order matters. The array takes its length from levelCount: a larger
// count without a new name here would leave a null pointer for the label.
constexpr std::array<const char*, levellocker::levelCount> kLevelNames = {
    "MOUNTAIN", "CLIFFS", "FOG", "SWAMP", "WOODS", "PIPELINE", "CAVE", "FINALE"};
// Four cards and three gaps come to 4 * 270 + 3 * 30 = 1170, which fits the 1300-wide panel with
// its 40-unit margins. A wider card or a fifth column would not.
constexpr Vec2 kCardSize{270, 250};
constexpr float kGap = 30.0f;

/// A level's card: its number over a strip of its terrain's colours, its name, and the lock
/// that covers it while the level is not yet open.
void addLevel(GameObject& body, levellocker& locks, scenesloader& loader, int level) {
  // Columns 0 to 3 land at x -450, -150, 150 and 450, centred on the body. Level 5 is column 1 of
  // row 1, so it sits at -150, -300.
  const int column = level % 4;
  const int rowIndex = level / 4;
  const Vec2 at{(static_cast<float>(column) - 1.5f) * (kCardSize.x + kGap),
                -static_cast<float>(rowIndex) * (kCardSize.y + kGap) - 20.0f};
  GameObject& button = box(body, "level " + std::to_string(level), {0.5f, 1}, at, kCardSize);
  // With the pivot at the top middle, the position above is that of the card's top edge, and the
  // rows hang down from it.
  button.getComponent<engine::RectTransform>()->setPivot({0.5f, 1});
  rounded(button, colours::row, 30);
  // The loader is held by reference, so it must outlive the buttons.
  button.addComponent<engine::Button>().onClick.addListener([&loader, level] { loader.loadlevel(level + 1); });

  const auto& looks = world::paletteOf(world::familyOfLevel(level));
  GameObject& sky = box(button, "sky", {0.5f, 1}, {0, -14}, {kCardSize.x - 28, 120});
  rounded(sky, looks.skyHorizon, 20).setRaycastTarget(false);
  GameObject& hills = box(button, "hills", {0.5f, 1}, {0, -84}, {kCardSize.x - 28, 50});
  rounded(hills, looks.mid, 16).setRaycastTarget(false);
  GameObject& number = box(button, "number", {0.5f, 1}, {0, -22}, {kCardSize.x - 28, 90});
  label(number, std::to_string(level + 1), 76, colours::ink, TextAlign::Center, true).setRaycastTarget(false);
  GameObject& name = box(button, "name", {0.5f, 0}, {0, 22}, {kCardSize.x - 20, 60});
  label(name, kLevelNames[static_cast<std::size_t>(level)], 36, colours::ink, TextAlign::Center, true)
      .setRaycastTarget(false);

  // The cover is added after the sky, hills, number and name so that it lies over them, and it
  // starts hidden.
  GameObject& lock = filler(button, "lock");
  rounded(lock, colours::locked, 30);
  GameObject& glyph = box(lock, "icon", {0.5f, 0.5f}, {0, 6}, {96, 96});
  icon(glyph, menu_icons::lock(colours::muted));
  lock.setActive(false);

  // Both arrays use the level as index, so a card and its cover have to be stored under the same
  // number.
  locks.images[static_cast<std::size_t>(level)].reset(&button);
  locks.HideImages[static_cast<std::size_t>(level)].reset(&lock);
}

}  // namespace

GameObject& buildLevelPanel(GameObject& root, MenuIUController& menu, scenesloader& loader) {
  // subPanel fills this in before it returns, so the cards below have a parent to go into.
  GameObject* body = nullptr;
  GameObject& panel = subPanel(root, "levelPanel", "LEVELS", menu, {1300, 820}, &body);
  auto& locks = panel.addComponent<levellocker>();
  for (int level = 0; level < levellocker::levelCount; ++level) addLevel(*body, locks, loader, level);
  GameObject& hint = box(*body, "hint", {0.5f, 0}, {0, 0}, {1100, 50});
  label(hint, "FINISH A LEVEL TO OPEN THE NEXT ONE", 30, colours::muted, TextAlign::Center, true);
  menu.levelobj.reset(&panel);
  return panel;
}

}  // namespace content::menu
