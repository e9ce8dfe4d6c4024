#pragma once
// A small landscape for looking at the renderer on its own: a graded sky, a sun, far
// mountains, rolling hills, trees, drifting clouds, a fountain of particles and world text.
// Opened with --scene render-demo.

namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kRenderDemoScene = 101;

void registerRenderDemoScene(engine::SceneRegistry& registry);

}  // namespace content
