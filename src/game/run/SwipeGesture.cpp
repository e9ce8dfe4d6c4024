/*
 * Turns finger travel or key presses into charJump and charSlide on the running character, at most
 * one command per gesture and one key command per frame.
 */
#include "game/run/SwipeGesture.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/run/DesktopKeys.h"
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
  // The gesture ends even when no character is running, so a long drag cannot fire again later.
  live = false;
}

void fireFromKeys() {
  const bool up = DesktopKeys::swipeUp();
  if (!up && !DesktopKeys::swipeDown()) return;
  // Both swipe readers may be on: a press is still one command.
  static std::int64_t lastFrame = -1;
  // The static frame number is shared by all callers: the first call in a frame acts, a second one
  // returns.
  const std::int64_t frame = engine::Time::frameCount();
  if (frame == lastFrame) return;
  lastFrame = frame;
  if (charscript* character = charscript::script.get()) {
    if (up)
      character->charJump();
    else
      character->charSlide();
  }
}

}  // namespace SwipeGesture
