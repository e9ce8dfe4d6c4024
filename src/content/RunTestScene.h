#pragma once
// "test-run": the runner on an endless flat meadow with the camera and the level controller,
// playing itself (a finger takes over), to watch the run core in the window or headless.

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kRunTestScene = 110;

void registerRunTestScene(engine::SceneRegistry& registry);

}  // namespace content
