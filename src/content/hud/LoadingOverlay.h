#pragma once
// The loading overlay of a level scene, drawn over everything on the run HUD canvas: a dark
// screen with the game's name, a loading tip and a progress bar. The run HUD shows it the moment
// a scene change begins and fills the bar as the new scene loads.
#include "engine/core/GameObject.h"

class GameUIController;

namespace content {

/// Adds the overlay (hidden) as the last child of `canvas` and hands it, its tip text and its
/// progress image to `hud`.
void addLoadingOverlay(engine::GameObject& canvas, GameUIController& hud);

}  // namespace content
