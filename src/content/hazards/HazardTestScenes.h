#pragma once
// Scenes for looking at the hazards: a gallery of every family's obstacles, a gallery of
// pick-ups, air hazards, fans and raised-base obstacles, a run over flat ground with the
// obstacle and pick-up spawners at work, and a run through each family's streamed world.
namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kHazardObstacleGallery = 140;
inline constexpr int kHazardPickupGallery = 141;
inline constexpr int kHazardRunScene = 142;
/// 143..149: "hazards-mountain" ... "hazards-cave", the family's streamed world with its
/// obstacles, raised-base obstacles and pick-ups.
inline constexpr int kHazardWorldScenesFirst = 143;

/// "hazards-obstacles", "hazards-pickups", "hazards-run" and the seven family runs.
void registerHazardTestScenes(engine::SceneRegistry& registry);

}  // namespace content
