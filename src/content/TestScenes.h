#pragma once
// Scenes for watching one piece of the game on its own, opened with --scene NAME.

namespace engine {
class SceneRegistry;
}

namespace content {

/// Test scenes take indices from 100 up, clear of the menu and the level scenes.
inline constexpr int kEngineDemoScene = 100;

void registerTestScenes(engine::SceneRegistry& registry);

}  // namespace content
