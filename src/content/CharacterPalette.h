#pragma once
// The runner's colours: a warm orange traveller with a teal scarf, so it reads against every
// terrain family (green hills, grey cliffs, fog, swamp, wood, pipes and caves alike).
#include "engine/core/Math.h"

namespace content::palette::character {

inline constexpr engine::Color body = engine::Color::hex(0xf5922f);
inline constexpr engine::Color bodyShade = engine::Color::hex(0xd8691c);
inline constexpr engine::Color belly = engine::Color::hex(0xffd29a);
inline constexpr engine::Color eyeWhite = engine::Color::hex(0xffffff);
inline constexpr engine::Color pupil = engine::Color::hex(0x1d2433);
inline constexpr engine::Color cheek = engine::Color::hex(0xff6f61, 0.55f);
inline constexpr engine::Color tuft = engine::Color::hex(0xe2761f);
inline constexpr engine::Color scarf = engine::Color::hex(0x1fa392);
inline constexpr engine::Color scarfShade = engine::Color::hex(0x177a6e);
inline constexpr engine::Color foot = engine::Color::hex(0x3b2a20);
inline constexpr engine::Color footShade = engine::Color::hex(0x2a1d16);
/// The hurt flash multiplies the body by this.
inline constexpr engine::Color hurt = engine::Color::hex(0xff5a5a);
inline constexpr engine::Color white = engine::Color::hex(0xffffff);

inline constexpr engine::Color shieldFill = engine::Color::hex(0x8fd3ff, 0.28f);
inline constexpr engine::Color shieldRim = engine::Color::hex(0xcfeeff, 0.22f);
inline constexpr engine::Color shieldGlint = engine::Color::hex(0xffffff, 0.7f);
inline constexpr engine::Color magnetSpark = engine::Color::hex(0xe63946);
inline constexpr engine::Color magnetSparkLight = engine::Color::hex(0xfff3c4);

}  // namespace content::palette::character
