#pragma once
// One index space for every boost array of the record, the three boost slots, the store's rows
// and the HUD's boost icons.
namespace BoostIndex {

inline constexpr int shield = 0;       ///< obstacle contacts do no harm
inline constexpr int magnet = 1;       ///< pick-ups within a wide radius fly to the character
inline constexpr int bandAid = 2;      ///< health does not drain
inline constexpr int speedRun = 3;     ///< run speed + 2.5, and double score
inline constexpr int doubleScore = 4;  ///< energy pick-ups count twice
inline constexpr int doubleJump = 5;   ///< stronger jump from ordinary ground
inline constexpr int healthPack = 6;   ///< stock only: refills health when used

/// Kinds that run as timed boosts (0..5): the length of GameData::duration.
inline constexpr int timedKinds = 6;
/// Kinds that can be stocked (0..6): the length of GameData::stock.
inline constexpr int stockKinds = 7;

/// A timed boost lasts this many seconds with no duration level bought.
inline constexpr int baseSeconds = 6;
/// How long a timed boost lasts with `levels` duration levels bought, in seconds.
inline constexpr int seconds(int levels) { return baseSeconds + levels; }
/// The store sells at most this many duration levels per kind.
inline constexpr int maxDurationLevels = 5;

}  // namespace BoostIndex
