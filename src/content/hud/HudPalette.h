#pragma once
// The colours of the run HUD: dark translucent cards that read over every terrain family,
// light ink, a warm accent for points and progress, the health greens and reds, and the boost
// colours the pick-ups use in the world, so an icon matches what was picked up.
#include "content/hazards/HazardPalette.h"
#include "engine/core/Math.h"

namespace content::palette::hud {

using engine::Color;

inline constexpr Color card = Color::hex(0x101a2b, 0.78f);
inline constexpr Color cardSolid = Color::hex(0x14213a);
inline constexpr Color cardEdge = Color::hex(0x2e4670);
inline constexpr Color track = Color::hex(0x060b14, 0.85f);
/// The level-progress track: light enough to read as a road on the dark card.
inline constexpr Color progressTrack = Color::hex(0x5b7299);
inline constexpr Color shadow = Color::hex(0x000000, 0.32f);
inline constexpr Color dim = Color::hex(0x050a14, 0.55f);

inline constexpr Color ink = Color::hex(0xf3f6fb);
inline constexpr Color muted = Color::hex(0x9fb0cc);
inline constexpr Color accent = Color::hex(0xffb23f);
inline constexpr Color accentDeep = Color::hex(0xe08a12);

inline constexpr Color health = Color::hex(0x4fd17a);
inline constexpr Color healthMid = Color::hex(0xf2c94c);
inline constexpr Color healthLow = Color::hex(0xe8584f);
inline constexpr Color hurt = Color::hex(0xff3b3b);
inline constexpr Color warningRed = Color::hex(0xd61f2c);

namespace boosts = content::palette::hazards;

}  // namespace content::palette::hud
