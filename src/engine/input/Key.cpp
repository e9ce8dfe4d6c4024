/*
 * Gives each key a fixed text name; the views point at string literals, so they stay valid for the
 * whole run.
 */
#include "engine/input/Key.h"

namespace engine {

std::string_view keyName(Key key) {
  switch (key) {
    case Key::Escape: return "Escape";
    case Key::Space: return "Space";
    case Key::Return: return "Return";
    case Key::Backspace: return "Backspace";
    case Key::Tab: return "Tab";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::A: return "A";
    case Key::D: return "D";
    case Key::M: return "M";
    case Key::P: return "P";
    case Key::R: return "R";
    case Key::S: return "S";
    case Key::W: return "W";
    case Key::F1: return "F1";
    case Key::F11: return "F11";
    case Key::PadUp: return "PadUp";
    case Key::PadDown: return "PadDown";
    case Key::PadLeft: return "PadLeft";
    case Key::PadRight: return "PadRight";
    case Key::PadA: return "PadA";
    case Key::PadB: return "PadB";
    case Key::PadStart: return "PadStart";
    // Listed so that the switch covers the whole enum without a default, which lets compilers warn
    // about a new key left unnamed. Count and values outside the enum get "?".
    case Key::Count: break;
  }
  return "?";
}

}  // namespace engine
