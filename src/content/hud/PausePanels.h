#pragma once
// The run HUD's pause button, pause screen and in-run settings panel.
//
// "pause" (the HUD's pauseScreen) stretches over the screen, dims the game and holds, in order:
// "banner" (where the pause screen's banner shows), "settings" (music, sound effects and
// vibration toggles with their indicators, the brightness slider with its percentage, BACK),
// hidden until SETTINGS opens it, and "pause panel" (RESUME, SETTINGS, RESTART, MAIN MENU and
// the share and link buttons). Both panels take keys (KeyFocus).
namespace engine {
class GameObject;
}
class GameUIController;

namespace content {

/// The round pause button in the top right corner of the HUD.
void addPauseButton(engine::GameObject& canvas, GameUIController& hud);
/// The pause screen with its two panels, hidden.
void addPauseScreen(engine::GameObject& canvas, GameUIController& hud);

}  // namespace content
