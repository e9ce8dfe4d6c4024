#pragma once
// The SDL key codes the game reads, as Keys.
#include <optional>

#include "engine/input/Key.h"

namespace engine {

/// The Key for an SDL_Keycode, or none for keys the game does not read. The phone's back key
/// (SDLK_AC_BACK) is Escape.
std::optional<Key> keyFromSdl(int sdlKeycode);

/// The Key for an SDL_GameControllerButton, or none for buttons the game does not read.
std::optional<Key> keyFromSdlControllerButton(int sdlButton);

}  // namespace engine
