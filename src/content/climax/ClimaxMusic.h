#pragma once
// The closing climax's music: a slow, rising piece for the souls and the ascent, synthesized
// from a recipe like every sound of the game.
#include "engine/audio/AudioClip.h"

namespace content::climax {

/// The name the recipe is registered under.
inline constexpr const char* kClimaxMusic = "climaxmusic";

/// The climax music loop; its recipe is registered on the first call.
engine::AudioClipPtr climaxMusic();

}  // namespace content::climax
