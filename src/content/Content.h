#pragma once
// The game's content: every scene and template, registered with the engine.
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace content {

/// Registers every scene builder: 0 the main menu, L + 1 the level scene of level L, and the
/// test scenes by name.
void registerScenes(engine::Engine& engine);

/// The scene a plain start opens.
int firstSceneIndex();

/// Whether the closing climax has taken over a level scene since the application started.
bool climaxReached();

/// Named figures of the run so far for the headless report (distance, level, deaths, ...).
std::vector<std::pair<std::string, double>> runFigures();

}  // namespace content
