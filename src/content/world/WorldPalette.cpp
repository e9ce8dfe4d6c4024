#include "content/world/WorldPalette.h"

namespace content::world {
namespace {

using engine::Color;

constexpr Color h(unsigned rgb) { return Color::hex(rgb); }

// Alpine morning: blue sky over snow peaks, pine slopes, green turf on brown earth.
constexpr Palette kMountain{
    h(0x3f7fcf), h(0xd3e8f6), h(0xfff4c8), h(0x8095c4), h(0x6c80b2), h(0xf3f7fc), h(0x5b8c7a), h(0x4b7867),
    h(0x3d7252), h(0x32623f), h(0xffffff), h(0x9ad467), h(0x5fa944), h(0x7b5a3f), h(0x4f3826), h(0x8f939b),
    h(0x6c7078), h(0x2d6548), h(0x4a8c5d), h(0x5a3f2b), h(0xf4d44d), h(0xffffff), h(0x9c6b40), h(0x6b4828),
    h(0x5aa0d8), h(0x182030), h(0xe9f1f8)};
// Red canyon at sunset: orange sky, banded sandstone, mesas, scrub and cacti.
constexpr Palette kCliff{
    h(0xe0714f), h(0xfcd58c), h(0xfff1b4), h(0xbc6a50), h(0xa55a45), h(0xe39a6a), h(0xa44b35), h(0x8b3d2c),
    h(0x813827), h(0x6b2c20), h(0xffdcbc), h(0xeeb56a), h(0xd08448), h(0xa7583b), h(0x6d3324), h(0xc47552),
    h(0x944c36), h(0x5f7d34), h(0x86a54a), h(0x6b4a33), h(0xf6c843), h(0xfff0b0), h(0x8c5b34), h(0x5c3a21),
    h(0x4f7fa8), h(0x2b120b), h(0xf8dcc2)};
// A misty moor before dawn: grey-blue layers, dark moss, dead trees and warm lanterns.
constexpr Palette kFog{
    h(0x7f92a5), h(0xd9e0e6), h(0xf3f1e6), h(0x8997a5), h(0x7a8896), h(0xaeb9c3), h(0x5e6e7b), h(0x515f6b),
    h(0x3e4c56), h(0x333f48), h(0xeef2f5), h(0x86a283), h(0x5b7a62), h(0x4b4a45), h(0x2d2e2c), h(0x737b81),
    h(0x575e63), h(0x36473c), h(0x566b5b), h(0x3b3431), h(0xf3c55a), h(0xfff3cc), h(0x6e5d4b), h(0x4a3e32),
    h(0x55707f), h(0x12171b), h(0xf4f7f9)};
// A murky swamp at dusk: olive haze, mangroves, mud, reeds and black water.
constexpr Palette kSwamp{
    h(0x4f6347), h(0xc4cc8e), h(0xeae39c), h(0x6c7f56), h(0x5d6e49), h(0x8c9c6b), h(0x4a5d3a), h(0x3e4f31),
    h(0x324327), h(0x293720), h(0xd3dab2), h(0x94a34e), h(0x6a7a3b), h(0x4f4430), h(0x30281c), h(0x6b6753),
    h(0x514e3f), h(0x3c5a2b), h(0x62823c), h(0x4a3a28), h(0xdcea6c), h(0xf3f8c6), h(0x6f5b3a), h(0x4d3e26),
    h(0x35523f), h(0x17221a), h(0xccd6aa)};
// A deep forest in dappled light: green shafts, tall trunks, ferns and red mushrooms.
constexpr Palette kWood{
    h(0x8fcb8c), h(0xeaf5cc), h(0xfff6c4), h(0x5f9a6a), h(0x528a5c), h(0x82b680), h(0x3d784a), h(0x33683e),
    h(0x285733), h(0x20472a), h(0xedf8e0), h(0x86c64e), h(0x5b9139), h(0x6b4a2e), h(0x45301e), h(0x7e7b6b),
    h(0x625f52), h(0x2c6633), h(0x4e9a44), h(0x5d3f28), h(0xe2503b), h(0xfff1e2), h(0x8b5f37), h(0x5e3e23),
    h(0x5a9ab0), h(0x142219), h(0xe0f1d2)};
// An industrial yard at dusk: violet smog, chimneys, steel decks, green pipes, hazard yellow.
constexpr Palette kPipeline{
    h(0x373255), h(0xe68b5b), h(0xffc47c), h(0x4b4662), h(0x403b55), h(0x6d6682), h(0x3a3a49), h(0x30303d),
    h(0x2a2b35), h(0x21222a), h(0x8b8096), h(0xa1aab2), h(0x727b83), h(0x4b5056), h(0x2e3136), h(0x5d6267),
    h(0x464a4f), h(0x3f8b6b), h(0x5fae89), h(0x3a3026), h(0xf3b335), h(0xfff1c2), h(0x7b8087), h(0x545960),
    h(0x3f6a6a), h(0x111216), h(0xbcaab7)};
// Under the mountain: violet dark, glowing moss and blue crystals.
constexpr Palette kCave{
    h(0x18122d), h(0x3b2b5c), h(0x9478dc), h(0x2b2246), h(0x241c3b), h(0x4b3b7b), h(0x231b38), h(0x1d162f),
    h(0x18122a), h(0x130e22), h(0x4b3b6b), h(0x6d5c8e), h(0x4b4067), h(0x302841), h(0x1c1728), h(0x4b4359),
    h(0x363041), h(0x3aa98b), h(0x6ce2c1), h(0x3a2f41), h(0x6bd9ff), h(0xd2f5ff), h(0x5b4b3b), h(0x3b3026),
    h(0x2b4b7b), h(0x07050c), h(0x6c5c9c)};
// The finale's golden hall: amber light, gold-veined rock, shining crystals.
constexpr Palette kClimax{
    h(0x2b1b10), h(0x8c5b21), h(0xffd47c), h(0x4b3121), h(0x402919), h(0xc28b3b), h(0x3b2517), h(0x311e13),
    h(0x29190f), h(0x21140c), h(0x8c6b3b), h(0xe3b35c), h(0xa27b3b), h(0x5b4025), h(0x362610), h(0x6b5139),
    h(0x503b29), h(0xd2a241), h(0xffe28c), h(0x4b3121), h(0xffd24b), h(0xfff5ca), h(0x7b5b31), h(0x563e21),
    h(0x8c6b3b), h(0x0e0805), h(0xffe2a2)};

}  // namespace

const Palette& paletteOf(Family family) {
  switch (family) {
    case Family::Mountain: return kMountain;
    case Family::Cliff: return kCliff;
    case Family::Fog: return kFog;
    case Family::Swamp: return kSwamp;
    case Family::Wood: return kWood;
    case Family::Pipeline: return kPipeline;
    case Family::Cave: return kCave;
    case Family::Climax: return kClimax;
  }
  return kMountain;
}

engine::Color shade(engine::Color c, float amount) {
  const engine::Color target = amount < 0.0f ? engine::Color(0, 0, 0, c.a) : engine::Color(1, 1, 1, c.a);
  return engine::Color::lerp(c, target, amount < 0.0f ? -amount : amount);
}

}  // namespace content::world
