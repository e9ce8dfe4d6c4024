#pragma once
// The colours of obstacles, pick-ups and air hazards. Obstacles take their material from their
// terrain family and share one set of warning colours, so they read as dangerous everywhere;
// every boost has a colour of its own that no other pick-up uses.
#include "content/hazards/Family.h"
#include "engine/core/Math.h"

namespace content::palette::hazards {

using engine::Color;

/// The material of one family's obstacles: stone or metal with its shade and highlight, the
/// timber of stakes, logs and crates, the foliage of brambles, and the tint of the sharp parts.
struct Material {
  Color body;
  Color shade;
  Color light;
  Color timber;
  Color timberShade;
  Color foliage;
  Color foliageShade;
  Color blade;
  Color bladeEdge;
};

inline constexpr Material mountain{Color::hex(0x8a939c), Color::hex(0x5f6770), Color::hex(0xb9c1c8),
                                   Color::hex(0x6b4a2f), Color::hex(0x4a3220), Color::hex(0x3d6b35),
                                   Color::hex(0x264a22), Color::hex(0xdfe5ea), Color::hex(0xffffff)};
inline constexpr Material cliff{Color::hex(0xb07a4a), Color::hex(0x7e5231), Color::hex(0xd9a673),
                                Color::hex(0x5c3b22), Color::hex(0x3e2715), Color::hex(0x7a7a3a),
                                Color::hex(0x50502a), Color::hex(0xe9dccb), Color::hex(0xffffff)};
inline constexpr Material fog{Color::hex(0x6f7f96), Color::hex(0x4b586c), Color::hex(0x9fb0c4),
                              Color::hex(0x4a4640), Color::hex(0x302d29), Color::hex(0x35524f),
                              Color::hex(0x20332f), Color::hex(0xcfe3f2), Color::hex(0xf4fbff)};
inline constexpr Material swamp{Color::hex(0x5d6b3a), Color::hex(0x3c4725), Color::hex(0x8c9b57),
                                Color::hex(0x5a4630), Color::hex(0x3b2d1f), Color::hex(0x55652a),
                                Color::hex(0x343f18), Color::hex(0xd8d2a8), Color::hex(0xfffbe0)};
inline constexpr Material wood{Color::hex(0x7d7468), Color::hex(0x57504a), Color::hex(0xa59c90),
                               Color::hex(0x8b5a2b), Color::hex(0x5e3a19), Color::hex(0x3f7a35),
                               Color::hex(0x2a5523), Color::hex(0xe8e0cc), Color::hex(0xffffff)};
inline constexpr Material pipeline{Color::hex(0x59636e), Color::hex(0x3a4149), Color::hex(0x8c97a3),
                                   Color::hex(0xb5652c), Color::hex(0x7d4118), Color::hex(0x4d5e3a),
                                   Color::hex(0x323e25), Color::hex(0xd4dbe2), Color::hex(0xffffff)};
inline constexpr Material cave{Color::hex(0x5a4a6e), Color::hex(0x3a2f49), Color::hex(0x8a76a3),
                               Color::hex(0x4b3f36), Color::hex(0x2f2722), Color::hex(0x3f5f66),
                               Color::hex(0x263c41), Color::hex(0x9ff2ff), Color::hex(0xe8fdff)};

const Material& materialOf(content::hazards::Family family);

// Warnings: every obstacle shows at least one of these, whatever its family.
inline constexpr Color danger = Color::hex(0xe63946);
inline constexpr Color dangerDark = Color::hex(0x9d1b27);
inline constexpr Color warning = Color::hex(0xffc233);
inline constexpr Color warningDark = Color::hex(0x1d1d1f);
inline constexpr Color outline = Color::hex(0x1b1b22, 0.55f);

// Energy dots: a bright lime core in a soft green glow.
inline constexpr Color dotCore = Color::hex(0xf6ffd9);
inline constexpr Color dotBody = Color::hex(0x9dff3c);
inline constexpr Color dotGlow = Color::hex(0x7cff3a, 0.35f);
inline constexpr Color dotHalo = Color::hex(0x7cff3a, 0.14f);

// Boosts: one colour each, with a lighter rim and the glyph in white or dark ink.
inline constexpr Color glyphLight = Color::hex(0xffffff);
inline constexpr Color glyphDark = Color::hex(0x23202b);
inline constexpr Color shield = Color::hex(0x2f80ed);
inline constexpr Color magnet = Color::hex(0xd7263d);
inline constexpr Color bandAid = Color::hex(0xf4a7b9);
inline constexpr Color speedRun = Color::hex(0xff8c1a);
inline constexpr Color doubleScore = Color::hex(0x8e44ad);
inline constexpr Color doubleJump = Color::hex(0x27ae60);
inline constexpr Color extraLife = Color::hex(0x12b5b0);
inline constexpr Color fullHealth = Color::hex(0xff4d6d);
inline constexpr Color mysteryBox = Color::hex(0x3d2c8d);
inline constexpr Color points = Color::hex(0xf2b705);

// Air hazards: dark steel with hot red marks, so they stand out against any sky.
inline constexpr Color steel = Color::hex(0x3b4452);
inline constexpr Color steelLight = Color::hex(0x9aa6b5);
inline constexpr Color steelEdge = Color::hex(0xe3e9ef);
inline constexpr Color hot = Color::hex(0xff5b3a);
inline constexpr Color hotGlow = Color::hex(0xff5b3a, 0.25f);
inline constexpr Color thorn = Color::hex(0x4f6b2a);
inline constexpr Color thornDark = Color::hex(0x2f4318);

}  // namespace content::palette::hazards
