#pragma once
// What the world's streaming behaviours share: the probe line from a rider to its end marker,
// laying a piece at a rider's place, the rolls and picks of the tables, and the level
// controller as the selectors find it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class mainfile;

namespace worldstream {

/// The layers the streaming behaviours probe, by number.
inline constexpr int solidObstacleLayer = 19;
inline constexpr int secondBaseLayer = 20;
inline constexpr int cliffProbeLayer = 21;
inline constexpr int groundStreamLayer = 15;

/// Whether a collider on `layer` lies on the line from `from`'s world position to `end`'s, both
/// reduced to x and y. Without an end marker the line shrinks to the rider's own point. `memo` is
/// the asker's own for this line and layer.
bool lineCovered(const engine::GameObject& from, const engine::GameObject* end, int layer, CoverMemo& memo);

/// A copy of `tmpl` at (rider x, height) with the rider's world rotation, or null for an empty
/// template slot (the slot is skipped, nothing else changes).
engine::GameObject* lay(const engine::TemplatePtr& tmpl, const engine::GameObject& rider, float height = 0.0f);

/// One probe-and-spawn step of a stream: when no collider on `layer` lies on the rider's line,
/// lays `tmpl` on the zero line at the rider's x. Returns whether a piece was laid.
bool feed(const engine::GameObject& rider, const engine::GameObject* end, const engine::TemplatePtr& tmpl, int layer,
          CoverMemo& memo);

/// A uniform integer 0..99.
int roll();
/// A uniform index 0..count-1.
int pick(int count);

/// The level controller on the scene object "mainscript", or null.
mainfile* findController();
/// The level controller on the first child of "Main Camera", or null.
mainfile* controllerOnCamera();

}  // namespace worldstream
