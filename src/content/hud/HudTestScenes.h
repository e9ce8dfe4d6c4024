#pragma once
// Scenes for looking at the run HUD in a level-0 run: "hud-look" holds the runner at health 41
// with three boosts in their slots and the ×2 badge up (the HUD at a glance), "hud-low" at
// health 12 (the health warning), "hud-pause" pauses the run, and "hud-settings" opens the
// in-run settings panel from the pause screen.
namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kHudLookScene = 150;
inline constexpr int kHudLowScene = 151;
inline constexpr int kHudPauseScene = 152;
inline constexpr int kHudSettingsScene = 153;

void registerHudTestScenes(engine::SceneRegistry& registry);

}  // namespace content
