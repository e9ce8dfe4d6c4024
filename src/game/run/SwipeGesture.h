#pragma once
// The rule both swipe readers share: a vertical travel of at least the threshold fires one
// command, a jump upward and a slide downward.
#include "engine/core/Math.h"

namespace SwipeGesture {

/// Screen height / 20 in integer arithmetic: 54 on a 1080-pixel screen, 53 on 1079.
float threshold();

/// When the gesture is live and has travelled far enough from `begin`, commands the running
/// character and ends the gesture (`live` = false).
void fireIfFar(engine::Vec2 begin, engine::Vec2 now, float yMin, bool& live);

/// The desktop's swipe keys (DesktopKeys): one pressed this frame commands the running
/// character as a swipe would, a swipe up winning over a swipe down.
void fireFromKeys();

}  // namespace SwipeGesture
