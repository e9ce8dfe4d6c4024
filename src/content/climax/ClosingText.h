#pragma once
// The closing text: the credits moment at the end of the climax. A halo of slowly turning rays,
// "THE END", the game's name and a line of thanks, fading in one after the other when the text
// is switched on.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content::climax {

/// The lines, top to bottom.
inline constexpr const char* kTheEnd = "THE END";
inline constexpr const char* kGameName = "F A R W E N D";
inline constexpr const char* kThanks = "thank you for running all the way";

/// Builds the closing text under `parent` at `local`, switched off.
engine::GameObject& buildClosingText(engine::GameObject& parent, engine::Vec2 local);

}  // namespace content::climax
