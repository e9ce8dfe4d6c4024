#pragma once
// The HUD's icons as vector glyphs: convex polygons in an image's rect (0..1 across and up),
// one colour each, in the colour of the matching pick-up.
#include <array>

#include "game/hud/UiSprite.h"

namespace content::hud_icons {

/// 0..5 the timed boosts (shield, magnet, band-aid, speed run, double score, double jump),
/// 6 the points bag, 7 the extra life, 8 the full-health heart: the run HUD's powerUpsIcon.
const std::array<UiSprite, 9>& runIcons();
/// The health pack of the stock panel (stock index 6).
UiSprite healthPack();
/// A heart in any colour (the health bar's and the heartbeat's).
UiSprite heart(engine::Color color);
/// An upward and a downward swipe arrow, a chevron for buttons, and the finish flag.
UiSprite arrowUp(engine::Color color);
UiSprite arrowDown(engine::Color color);
UiSprite chevronRight(engine::Color color);
UiSprite flag(engine::Color color);

}  // namespace content::hud_icons
