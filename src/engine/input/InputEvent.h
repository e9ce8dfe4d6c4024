#pragma once
// Raw input events as hosts and scripts deliver them, before they are folded into the frame.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  int finger = 0;
  Vec2 position{};  ///< screen pixels, y up (unused for Cancel)
};

struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
};

}  // namespace engine
