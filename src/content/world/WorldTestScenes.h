#pragma once
// The world's test scenes, one pair per family (indices 120 up): "world-<family>" with the
// character running through the streamed world by itself, and "world-<family>-drive" with the
// camera driven at run speed and no character, for long streaming runs. "world-climax" starts
// the cave finale just short of level 8, so its climax stretch takes over within seconds.
namespace engine {
class SceneRegistry;
}

namespace content {

inline constexpr int kWorldTestScenesFirst = 120;

void registerWorldTestScenes(engine::SceneRegistry& registry);

}  // namespace content
