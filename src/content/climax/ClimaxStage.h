#pragma once
// The climax object of the cave finale, "climax": what the level controller switches on when
// the run passes its last level. It carries `climaxControl` and its music, its first child holds
// the three gates, and it holds the closing text. When it is switched on it takes its place
// ahead of the runner and wakes the world's climax stretch and end-of-game switch.
//
// Layout, in units from the start of the soul trail (the trail runs 0..49):
//   gate 1 at -10, low: it starts the magnet as the runner nears the trail;
//   gate 2 just past the trail, low: the collapse;
//   gate 3 far enough on that the runner meets it only once it drifts, tall: the credits;
//   the closing text a little beyond gate 3, so the lifted runner stays in view beside it.
// The runner carries two circles, the upper 0.06 above the lower; both entering one gate in a
// step would count as two gates. The first two gates therefore reach up only into the lower
// circle's bottom while the runner runs on the ground (the HUD, and with it the swipe reader,
// is hidden during the climax, so the runner does not jump).
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace content::climax {

/// Units ahead of the runner where the soul trail starts when the climax is switched on: well
/// past the level-complete board, which the HUD places 13 units ahead of the runner within a
/// second or so.
inline constexpr float kTrailLead = 45.0f;
/// Ahead of the trail, so the magnet has grown some before the first souls.
inline constexpr float kGate1X = -10.0f;
inline constexpr float kGate2X = 51.0f;
/// Two seconds after gate 2 the runner has gone some 16 units; gate 3 must come after that.
inline constexpr float kGate3X = kGate2X + 27.0f;
inline constexpr float kClosingTextX = kGate3X + 5.0f;
/// Top of the low gates: between the bottoms of the runner's two circles on the ground.
inline constexpr float kLowGateTop = -2.27f;

/// What the climax changes in the level scene when it begins.
struct ClimaxWorld {
  /// The world's climax stretch and end-of-game switch, switched on with the climax.
  engine::GameObject* stretch = nullptr;
  engine::GameObject* endSwitch = nullptr;
  /// Spawners of the endless world that go when it ends (the obstacle spawner rides on the
  /// camera, outside the streams the level controller removes).
  std::vector<engine::GameObject*> retired;
};

/// Builds "climax", switched off.
engine::GameObject& buildClimaxStage(engine::Scene& scene, const ClimaxWorld& world);

}  // namespace content::climax
