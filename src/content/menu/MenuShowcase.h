#pragma once
// Test scenes of the menu in each of its states, opened with --scene NAME, so anyone can look at
// a panel without tapping through to it: "menu-panel" (side panel in), "menu-levels",
// "menu-settings", "menu-store" and "menu-loading". Each is the menu scene with a behaviour
// that, when the menu has started, opens the state through the menu's own operations.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneRegistry;
}

namespace content::menu {

inline constexpr int kMenuShowcaseFirst = 160;

class MenuShowcase final : public engine::Behaviour {
 public:
  enum class Show { PanelIn, Levels, Settings, Store, Loading };
  Show show = Show::PanelIn;

 protected:
  void update() override;
};

void registerMenuShowcases(engine::SceneRegistry& registry);

}  // namespace content::menu
