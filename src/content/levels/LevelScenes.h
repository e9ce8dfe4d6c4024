#pragma once
// The level scenes: index L + 1 is the level scene of level L. Each holds the player-info
// object, "Main Camera" with "mainscript" and the riders of the world and hazards (spawners,
// builders, probes, the clean-up triggers, "powerUpsInits", "cliffscript"), the background
// tiles, "CHARACTER", and "canvasInit", which creates the run HUD "Canvas".
namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace content {

/// The scene index of level `level`.
inline constexpr int levelSceneIndex(int level) { return level + 1; }

/// Builds the level scene of `level` (0..7) into `scene`.
void buildLevelScene(engine::Scene& scene, int level);

/// Readies the lasting parts a build of `level` takes, ahead of the build.
void prepareLevelScene(int level);

/// The level scenes: levels 0 to 7.
inline constexpr int kLevelCount = 8;

/// Registers the level scenes "level-0" to "level-7".
void registerLevelScenes(engine::SceneRegistry& registry);

}  // namespace content
