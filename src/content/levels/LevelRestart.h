#pragma once
// What follows a death until the revive screen is part of the level scenes: the runner's death
// animation plays out, then the record is saved and the level starts again, as the restart
// button of the game-over screen does. The revive flow replaces this by filling the same hook.
namespace content {

/// Fills the HUD's death-sequence hook unless something else has.
void installLevelRestart();

/// Seconds of game time between the death and the restart.
inline constexpr float kRestartDelay = 2.5f;

}  // namespace content
