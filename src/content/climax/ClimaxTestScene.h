#pragma once
// "climax-finale": the level-7 scene a moment before the last boundary, with a pilot that goes
// on from the last level-complete panel, so anyone can watch (and screenshot) the climax from
// the board to the closing text: `build/farwend --scene climax-finale`.
namespace engine {
class SceneRegistry;
}

namespace content::climax {

inline constexpr int kClimaxTestScene = 170;

void registerClimaxTestScene(engine::SceneRegistry& registry);

}  // namespace content::climax
