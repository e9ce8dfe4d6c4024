#pragma once
// The level-complete board the run HUD places ahead of the character when a level is passed: a
// finish banner on two posts, with a gate whose trigger (checkgamecomplete) tells the HUD the
// character has reached it.
#include "engine/core/Template.h"

namespace content {

/// "levelComplete", for the level scene of `level` (the banner names the level passed).
const engine::TemplatePtr& levelCompleteBoard(int level);

}  // namespace content
