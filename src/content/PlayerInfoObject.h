#pragma once
// The player-info object every scene holds: it loads the saved record when the scene is
// created and plays the click of the game's buttons.
namespace engine {
class Scene;
}

namespace content {

/// Adds "playerinfo" with its click source; call it first, so its awake runs before any other.
void addPlayerInfo(engine::Scene& scene);

}  // namespace content
