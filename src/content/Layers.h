#pragma once
// The game's collision layers: which name goes with which number, and the matrix of layer pairs
// that collide when a scene starts.
//
// How the world's pieces use them: a streamed piece's root carries its stream collider (11..16)
// and so is what the clean-up trigger behind the view catches; its children carry the walkable
// surfaces ("ground"), the gap sensors ("cliffdetect", kill on touch) and the cliff-probe
// sensors (21). A raised base's root carries its walkable surface on "2ndbase", which is the
// layer the base probes and builders look for (20). The marker layers touch nothing but the
// clean-up trigger; line casts see them whatever the matrix says.

namespace content {

namespace layer {
inline constexpr int kCharacter = 0;       ///< the player character
inline constexpr int kGround = 8;          ///< "ground": ordinary ground the character stands on
inline constexpr int kPowerups = 10;       ///< "powerups": energy dots and boosts
inline constexpr int kStreamFirst = 11;    ///< 11..16: scenery streams of the chunk spawners
inline constexpr int kGroundStream = 15;   ///< the ground stream
inline constexpr int kStreamLast = 16;
inline constexpr int kCliffDetect = 17;    ///< "cliffdetect": gap sensors; touching one kills
inline constexpr int kObstacles = 18;      ///< "obstacles": hazards; touching one hurts
inline constexpr int kSolidObstacles = 19; ///< solid obstacles; the shield switches 0/19 off
/// "2ndbase": raised bases and pipelines. The character stands on them, the probes and builders
/// look for them, and the pass-through zone switches 0/20 off so the runner can rise through.
inline constexpr int kSecondBase = 20;
inline constexpr int kBaseProbe = kSecondBase;
inline constexpr int kCliffProbe = 21;     ///< cliff sensors as the cliff probe sees them
inline constexpr int kHazard = 22;         ///< a further hazard layer, off with 0 while dying
inline constexpr int kTileRow = 23;        ///< "tilerow": a background row that closes its seams
inline constexpr int kCleanup = 24;        ///< "cleanup": the clean-up triggers behind the view
inline constexpr int kScenery = 25;        ///< "scenery": measuring sticks that touch nothing
/// "passthrough": the zones under raised bases in which the runner rises through the slab.
inline constexpr int kPassThrough = 26;
inline constexpr int kSigns = 27;          ///< "signs": mile signs, which obstacles, bases and gaps push on
inline constexpr int kPlankSensor = 28;    ///< "planksensor": the runner's heel, which sets bridge planks off
}  // namespace layer

/// Names the layers in the physics service and sets the collision matrix the game starts with.
/// Every level scene calls this when it is built. The names are set each time; the matrix only
/// on the first call of the process, so that switches made during play (the shield, the death
/// sequence, the pass-through zone) carry over to the next scene as the game expects.
void applyLayerTable();

}  // namespace content
