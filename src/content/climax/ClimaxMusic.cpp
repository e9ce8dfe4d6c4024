#include "content/climax/ClimaxMusic.h"

#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundRecipe.h"

namespace content::climax {
namespace {

using engine::Envelope;
using engine::Voice;
using engine::Waveform;

struct Bar {
  float bass;
  std::vector<float> chord;
  float melody[4];  ///< one note a beat; 0: rest
};

Voice voice(Waveform wave, float amplitude, Envelope envelope, float lowPass) {
  Voice v;
  v.wave = wave;
  v.amplitude = amplitude;
  v.envelope = envelope;
  v.lowPass = lowPass;
  return v;
}

// D major, four slow bars that climb: the melody rises a step at a time and comes to rest on
// the dominant, so the loop opens again as if it had only paused for breath. Short, because the
// clip is made while the finale's scene is built.
const std::vector<Bar>& bars() {
  static const std::vector<Bar> b = {
      {38, {62, 66, 69}, {74, 0, 73, 74}},
      {35, {62, 66, 71}, {76, 0, 78, 0}},
      {43, {62, 67, 71}, {79, 78, 76, 78}},
      {45, {61, 64, 69}, {76, 0, 0, 0}},
  };
  return b;
}

engine::SoundRecipe recipe() {
  engine::SoundRecipe r;
  r.name = kClimaxMusic;
  r.tempo = 68.0f;
  r.loop = true;
  r.length = static_cast<float>(bars().size()) * 4.0f * 60.0f / r.tempo;
  r.gain = 0.85f;

  Voice bass = voice(Waveform::Sine, 0.28f, {0.08f, 0.6f, 0.7f, 0.6f}, 500.0f);
  Voice pad = voice(Waveform::Saw, 0.05f, {1.2f, 0.8f, 0.8f, 1.4f}, 900.0f);
  pad.vibratoRate = 4.5f;
  pad.vibratoDepth = 0.003f;
  Voice bells = voice(Waveform::Triangle, 0.07f, {0.004f, 0.5f, 0.0f, 0.6f}, 4000.0f);
  Voice choir = voice(Waveform::Triangle, 0.12f, {0.35f, 0.4f, 0.75f, 0.8f}, 2200.0f);
  choir.vibratoRate = 5.0f;
  choir.vibratoDepth = 0.006f;

  for (std::size_t k = 0; k < bars().size(); ++k) {
    const Bar& bar = bars()[k];
    const float at = static_cast<float>(k) * 4.0f;
    bass.notes.push_back({at, 2.6f, bar.bass, 1.0f});
    bass.notes.push_back({at + 3.0f, 0.9f, bar.bass + 7.0f, 0.6f});
    for (float tone : bar.chord) pad.notes.push_back({at, 3.9f, tone, 1.0f});
    // Bells ripple up the chord an octave higher, two notes a beat.
    for (int step = 0; step < 8; ++step) {
      const float tone = bar.chord[static_cast<std::size_t>(step % 3)] + (step >= 3 && step < 6 ? 24.0f : 12.0f);
      bells.notes.push_back({at + 0.5f * static_cast<float>(step), 0.45f, tone, step % 2 == 0 ? 1.0f : 0.6f});
    }
    for (int beat = 0; beat < 4; ++beat) {
      if (bar.melody[beat] <= 0.0f) continue;
      float held = 1.0f;
      while (beat + static_cast<int>(held) < 4 && bar.melody[beat + static_cast<int>(held)] <= 0.0f) held += 1.0f;
      choir.notes.push_back({at + static_cast<float>(beat), held - 0.1f, bar.melody[beat], 1.0f});
    }
  }
  r.voices = {bass, pad, bells, choir};
  return r;
}

}  // namespace

engine::AudioClipPtr climaxMusic() {
  if (!engine::SoundLibrary::has(kClimaxMusic)) engine::SoundLibrary::add(recipe());
  return engine::SoundLibrary::clip(kClimaxMusic);
}

}  // namespace content::climax
