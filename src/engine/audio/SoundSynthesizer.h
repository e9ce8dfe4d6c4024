#pragma once
// Turns a sound recipe into a clip.
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class SoundSynthesizer {
 public:
  /// Renders the recipe at 44100 Hz. Deterministic: the same recipe gives the same samples.
  static AudioClipPtr synthesize(const SoundRecipe& recipe);
  /// The same clip, rendered only when its samples are first asked for.
  static AudioClipPtr onDemand(const SoundRecipe& recipe);
  /// The samples the recipe renders to, and how many there are.
  static std::vector<float> render(const SoundRecipe& recipe);
  static std::size_t sampleCount(const SoundRecipe& recipe);
  /// Seconds the recipe lasts: its length, or the end of its last partial or note.
  static float duration(const SoundRecipe& recipe);
};

}  // namespace engine
