#pragma once
// The desktop's keys and game-controller buttons, by what they do in the game. A key pressed
// acts once per press (it must be let go and pressed again).
//   swipe up:   Up, W, Space; the controller's D-pad or stick up, A
//   swipe down: Down, S; the controller's D-pad or stick down
//   pause:      P; the controller's Start (it resumes too)
//   back:       Escape (the phone's back key); the controller's B
//   press:      Enter presses the focused button of the panel on the screen; so does A
#include <initializer_list>

#include "engine/input/Input.h"

namespace DesktopKeys {

inline bool anyWentDown(std::initializer_list<engine::Key> keys) {
  // Most frames no key goes down at all: one question answers for every key then.
  if (!engine::Input::anyKeyDown()) return false;
  for (engine::Key key : keys)
    if (engine::Input::getKeyDown(key)) return true;
  return false;
}

inline bool swipeUp() {
  using engine::Key;
  return anyWentDown({Key::Up, Key::W, Key::Space, Key::PadUp, Key::PadA});
}
inline bool swipeDown() {
  using engine::Key;
  return anyWentDown({Key::Down, Key::S, Key::PadDown});
}
inline bool pause() { return anyWentDown({engine::Key::P, engine::Key::PadStart}); }
inline bool back() { return anyWentDown({engine::Key::Escape, engine::Key::PadB}); }
inline bool press() { return anyWentDown({engine::Key::Return, engine::Key::PadA}); }
/// Focus moves to the previous or the next control of a panel.
inline bool focusBack() {
  using engine::Key;
  return anyWentDown({Key::Up, Key::Left, Key::W, Key::PadUp, Key::PadLeft});
}
inline bool focusOn() {
  using engine::Key;
  return anyWentDown({Key::Down, Key::Right, Key::S, Key::Tab, Key::PadDown, Key::PadRight});
}

}  // namespace DesktopKeys
