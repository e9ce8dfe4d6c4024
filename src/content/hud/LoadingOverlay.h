#pragma once
// The loading screen, one look for every scene change (from the menu and from a run): a dark
// screen with the game's name, a loading tip and a progress bar, drawn over everything on its
// canvas. The scene's loader shows it the moment a change begins and fills the bar as the new
// scene loads.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameUIController;

namespace content {

/// What a loader drives on its loading screen.
struct LoadingScreen {
  engine::GameObject* root = nullptr;
  /// The dark backdrop (the root's image), faded in by the loader.
  engine::Image* backdrop = nullptr;
  engine::Text* tip = nullptr;
  /// The progress bar, filled horizontally from 0.
  engine::Image* bar = nullptr;
};

/// Builds a loading screen named `name` stretched over `parent` (left active).
LoadingScreen buildLoadingScreen(engine::GameObject& parent, const std::string& name);

/// Adds the overlay (hidden) as the last child of `canvas` and hands it, its tip text and its
/// progress image to `hud`.
void addLoadingOverlay(engine::GameObject& canvas, GameUIController& hud);

}  // namespace content
