#pragma once
// The run test scene's meadow: plain enough that the runner is the thing to look at.
#include "engine/core/Math.h"

namespace content::palette::run_test {

inline constexpr engine::Color skyTop = engine::Color::hex(0x5aa9e6);
inline constexpr engine::Color skyHorizon = engine::Color::hex(0xd9f0ff);
inline constexpr engine::Color hillFar = engine::Color::hex(0x9fcfa0);
inline constexpr engine::Color hillNear = engine::Color::hex(0x7bbf7e);
inline constexpr engine::Color grassLip = engine::Color::hex(0x74c05c);
inline constexpr engine::Color grass = engine::Color::hex(0x4f9a43);
inline constexpr engine::Color soil = engine::Color::hex(0x8a5d3b);
inline constexpr engine::Color soilDeep = engine::Color::hex(0x5e3e28);
inline constexpr engine::Color pebble = engine::Color::hex(0xb49a7e);
inline constexpr engine::Color tuft = engine::Color::hex(0x3d8a3a);

}  // namespace content::palette::run_test
