#pragma once
// Drawing order of the world, back to front. The character draws at 50.
namespace content::world::sorting {

inline constexpr int kSky = -100;
inline constexpr int kSun = -95;
inline constexpr int kFar = -80;
inline constexpr int kClouds = -70;
inline constexpr int kMid = -60;
inline constexpr int kBackFog = -50;
inline constexpr int kNear = -40;
inline constexpr int kStreamFar = -30;   ///< scenery streams, far to near
inline constexpr int kStreamMid = -25;
inline constexpr int kStreamNear = -20;
inline constexpr int kGround = 0;
inline constexpr int kBases = 5;
inline constexpr int kCeiling = 10;
inline constexpr int kFront = 60;        ///< in front of the character
inline constexpr int kFrontFog = 70;

}  // namespace content::world::sorting
