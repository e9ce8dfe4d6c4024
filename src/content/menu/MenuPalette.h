#pragma once
// The menu's colours: the run HUD's dark cards, light ink and warm accent, so the front door
// and the run read as one game, plus the teal of the runner's scarf for what is switched on.
#include "content/hud/HudPalette.h"

namespace content::palette::menu {

using engine::Color;
using namespace content::palette::hud;

inline constexpr Color teal = Color::hex(0x1fa392);
inline constexpr Color tealLight = Color::hex(0x5fd6c4);
inline constexpr Color off = Color::hex(0x3a4a66);
inline constexpr Color row = Color::hex(0x1b2a47);
inline constexpr Color locked = Color::hex(0x0b1220, 0.72f);
inline constexpr Color titleShade = Color::hex(0x0b1220, 0.55f);
inline constexpr Color overlay = Color::hex(0x0b1424);

}  // namespace content::palette::menu
