#pragma once
// The run HUD canvas of a level scene, copied into the scene by canvasInit as "Canvas": the
// health bar with its heartbeat warning, the points, the level progress and distance, the three
// boost slots and the boost badge, the red health overlay that carries the swipe reader, the
// in-run stock panel's row, the end-of-run panels, the first-run tutorial and the loading overlay.
//
// Children of the root, in order: 0 the health overlay (drawn under everything), 1 the second
// swipe reader, then the widgets.
#include "engine/core/Template.h"

namespace content {

/// The canvas for the level scene of `level` (0..7); copies are shared per level.
const engine::TemplatePtr& runHudCanvas(int level);

}  // namespace content
