#pragma once
// The game's collision layers: which name goes with which number, and the matrix of layer pairs
// that collide when a scene starts.

namespace content {

namespace layer {
inline constexpr int kCharacter = 0;       ///< the player character
inline constexpr int kGround = 8;          ///< "ground": ordinary ground the character stands on
inline constexpr int kSecondBase = 9;      ///< "2ndbase": raised bases the character stands on
inline constexpr int kPowerups = 10;       ///< "powerups": energy dots and boosts
inline constexpr int kStreamFirst = 11;    ///< 11..16: scenery streams of the chunk spawners
inline constexpr int kGroundStream = 15;   ///< the ground stream
inline constexpr int kStreamLast = 16;
inline constexpr int kCliffDetect = 17;    ///< "cliffdetect": gap sensors; touching one kills
inline constexpr int kObstacles = 18;      ///< "obstacles": hazards; touching one hurts
inline constexpr int kSolidObstacles = 19; ///< solid obstacles; the shield switches 0/19 off
inline constexpr int kBaseProbe = 20;      ///< raised bases and pipelines as the probes see them
inline constexpr int kCliffProbe = 21;     ///< cliff sensors as the cliff probe sees them
inline constexpr int kHazard = 22;         ///< a further hazard layer, off with 0 while dying
}  // namespace layer

/// Names the layers in the physics service and sets the collision matrix the game starts with.
/// Every level scene calls this when it is built.
void applyLayerTable();

}  // namespace content
