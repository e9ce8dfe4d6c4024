/*
 * Translates SDL key codes and controller buttons into Keys through two switches without state; an
 * empty result makes Input drop the event.
 */
#include "engine/input/SdlKeys.h"

#include <SDL.h>

namespace engine {

std::optional<Key> keyFromSdl(int sdlKeycode) {
  switch (sdlKeycode) {
    // Key codes follow the keyboard layout, so a letter means the key that types it, not a fixed
    // place on the board.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    // Both enter keys feed one Key, so pressing the second while the first is held counts as a
    // repeat.
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_m: return Key::M;
    case SDLK_p: return Key::P;
    case SDLK_r: return Key::R;
    case SDLK_s: return Key::S;
    case SDLK_w: return Key::W;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
  }
}

std::optional<Key> keyFromSdlControllerButton(int sdlButton) {
  switch (sdlButton) {
    // Input::sdlStick sends this same key, so the key tracker cannot tell D-pad from stick.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
    case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
    case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
    case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
    default: return std::nullopt;
  }
}

}  // namespace engine
