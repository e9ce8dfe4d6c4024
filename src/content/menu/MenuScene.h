#pragma once
// The main menu, scene index 0 ("menu"): the living background (MenuWorld) and the menu canvas
// with the controller and the scene loader on its "menuController" object.
namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace content {

inline constexpr int kMenuSceneIndex = 0;

void buildMenuScene(engine::Scene& scene);
/// Registers the menu and its test scenes ("menu-levels", ...).
void registerMenuScene(engine::SceneRegistry& registry);

}  // namespace content
