/*
 * Turns the first touch into swipe commands by remembering where it began and measuring later
 * positions against that point, then polls the swipe keys every frame, touch or not.
 */
#include "game/run/touchInputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/run/SwipeGesture.h"

void touchInputScript::start() {
  run = false;
  yMin = SwipeGesture::threshold();
}

void touchInputScript::update() {
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::getTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      beg = touch.position;
      run = true;
    } else if (touch.phase == engine::TouchPhase::Moved || (touch.phase == engine::TouchPhase::Ended && run)) {
      // An Ended touch gets here only while run is still set; a Moved one always does.
      SwipeGesture::fireIfFar(beg, touch.position, yMin, run);
    }
  }
  SwipeGesture::fireFromKeys();
  if (engine::Input::getKey(engine::Key::Up)) engine::Log::debug("huhhhhhhhhhhhhhhhhhhhhhho");
}
