#pragma once
// The menu canvas's parts, each built by its own function under the canvas root. The menu
// controller and the scene loader sit on the canvas root's "menuController" object; each
// builder binds its controls to them and fills the controller's references it owns.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/UiSprite.h"

class MenuIUController;
class scenesloader;

namespace content::menu {

/// Home: the title, the high score, the play button, the first-starts brightness card and the
/// scroller hint.
void buildHome(engine::GameObject& root, MenuIUController& menu, scenesloader& loader);
/// The side panel with the store, levels, settings and quit buttons.
void buildSidePanel(engine::GameObject& root, MenuIUController& menu);
/// The level-selection panel: eight level buttons with their locks.
engine::GameObject& buildLevelPanel(engine::GameObject& root, MenuIUController& menu, scenesloader& loader);
/// The settings panel: sound toggles, brightness, share and links.
engine::GameObject& buildSettingsPanel(engine::GameObject& root, MenuIUController& menu);
/// The store panel's place: its frame, title and back button. The store fills its body.
engine::GameObject& buildStorePanel(engine::GameObject& root, MenuIUController& menu);
/// The loading overlay with its tip and progress bar, drawn over everything.
void buildLoadingOverlay(engine::GameObject& root, scenesloader& loader);

// Shared pieces -------------------------------------------------------------------------------

/// A sub-panel: a dim layer over the whole screen (it takes every press, so nothing behind it
/// reacts) holding a centred card with a title and a "BACK" button bound to `menu.back()`.
/// Returns the sub-panel's root (hidden); `body` receives the card's area below the title.
engine::GameObject& subPanel(engine::GameObject& root, const std::string& name, const std::string& title,
                             MenuIUController& menu, engine::Vec2 size, engine::GameObject** body);

/// A brightness slider carried by `host` (the widget that takes the drag) and drawn on `track`:
/// fill, round handle of `handleSize` (with an accent dot when `dotted`), starting at 1 and
/// writing its value into `percentText`.
engine::Slider& brightnessSlider(engine::GameObject& host, engine::GameObject& track, engine::Text& percentText,
                                 float handleSize, bool dotted);

/// A rounded button with a glyph and a caption.
engine::Button& iconButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const UiSprite& glyph,
                           const std::string& caption, engine::Color fill, std::function<void()> onClick);

}  // namespace content::menu
