#pragma once
// A touch as game code sees it: positions in screen pixels with y pointing up (0 at the bottom).
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase {
  Began,       ///< the finger came down this frame
  Moved,       ///< it moved this frame
  Stationary,  ///< held without moving this frame
  Ended,       ///< lifted this frame (shown for exactly one frame, then gone)
  Canceled,    ///< taken away by the system (focus lost); shown for one frame, then gone
};

const char* touchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;        ///< stable while the finger is down; freed ids are reused
  Vec2 position{};         ///< screen pixels, y up
  Vec2 deltaPosition{};    ///< movement since the previous frame (0 in the frame it began)
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
