#include "game/run/SwipeGesture.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "game/run/charscript.h"

namespace SwipeGesture {

float threshold() { return static_cast<float>(engine::Screen::height() / 20); }

void fireIfFar(engine::Vec2 begin, engine::Vec2 now, float yMin, bool& live) {
  const float travel = now.y - begin.y;
  if (!live || std::fabs(travel) < yMin) return;
  if (charscript* character = charscript::script.get()) {
    if (travel > 0.0f)
      character->charJump();
    else
      character->charSlide();
  }
  live = false;
}

}  // namespace SwipeGesture
