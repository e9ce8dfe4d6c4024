#pragma once
// The living background of the menu, in the level scenes' flat-vector style: the mountain
// backdrop and ground under a still "Main Camera", the menu character whose eye follows boosts
// and blinks, 20 drifting energy dots kept in the view by invisible walls, a few boosts drifting
// past on the "powerups" layer, and the rain with its two sounds.
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::menu {

struct MenuWorld {
  engine::GameObject* character = nullptr;
  engine::GameObject* pupil = nullptr;
  /// Carries a switched-off rainDelaySet and its two audio sources.
  engine::GameObject* rain = nullptr;
};

MenuWorld buildMenuWorld(engine::Scene& scene);

/// The template of a menu energy dot.
const engine::TemplatePtr& menuDot();

}  // namespace content::menu
