#pragma once
// The menu's glyphs, drawn like the HUD's: convex polygons in an image's rect (0..1 across and
// up), one colour each.
#include "engine/core/Math.h"
#include "game/hud/UiSprite.h"

namespace content::menu_icons {

UiSprite play(engine::Color color);
UiSprite cart(engine::Color color);
UiSprite levels(engine::Color color);
UiSprite gear(engine::Color color);
UiSprite power(engine::Color color);
UiSprite lock(engine::Color color);
UiSprite chevronLeft(engine::Color color);
UiSprite back(engine::Color color);
UiSprite note(engine::Color color);
UiSprite speaker(engine::Color color);
UiSprite vibrate(engine::Color color);
UiSprite share(engine::Color color);
/// An arrow leaving a box: a link out of the game.
UiSprite link(engine::Color color);
UiSprite star(engine::Color color);
UiSprite sun(engine::Color color);

}  // namespace content::menu_icons
