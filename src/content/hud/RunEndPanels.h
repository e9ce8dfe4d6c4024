#pragma once
// The screens that close a stretch of play, added to the run HUD canvas: the revive window with
// its countdown, lives, price, use-lives and watch-video buttons and the video prompt; the
// game-over panel with its counted score, the new-high-score badge, the run-status figures and
// the restart and menu buttons; the level-complete panel with its counted score, figures, the
// "unlocked" note and the next-level, restart and menu buttons; and the death particle the
// death sequence sprays. Each panel comes in with an animation and shows its buttons once in.
#include "engine/core/GameObject.h"

class GameUIController;

namespace content {

/// Adds the revive window, the game-over panel and the level-complete panel to `canvas` for the
/// level scene of `level`, and hands them and the death particle to `hud`.
void addRunEndPanels(engine::GameObject& canvas, GameUIController& hud, int level);

}  // namespace content
