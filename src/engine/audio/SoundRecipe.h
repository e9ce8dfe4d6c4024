#pragma once
// A recipe for a synthesized sound: layered partials (a waveform with a frequency sweep, an
// ADSR envelope, filters and modulation) and note sequences (voices) timed in beats for music.
// The game ships no recorded sounds; every clip is made from a recipe at start-up.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is the level (0..1) held after the decay
/// until the release begins.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

/// One layer: a wave that starts at `start`, holds for `duration` seconds (attack and decay
/// included) and then rings out over the release.
struct Partial {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;     ///< Hz at the start (noise: ignored)
  float endFrequency = 0.0f;    ///< Hz at the end of `duration`, swept exponentially; 0: no sweep
  float amplitude = 0.5f;
  float start = 0.0f;           ///< seconds
  float duration = 0.1f;        ///< seconds before the release
  Envelope envelope{};
  float duty = 0.5f;            ///< square wave: fraction of the period spent high
  float lowPass = 0.0f;         ///< Hz, one-pole low-pass cutoff; 0: none
  float highPass = 0.0f;        ///< Hz, one-pole high-pass cutoff; 0: none
  float vibratoRate = 0.0f;     ///< Hz
  float vibratoDepth = 0.0f;    ///< fraction of the frequency
  float tremoloRate = 0.0f;     ///< Hz
  float tremoloDepth = 0.0f;    ///< 0..1 of the amplitude
};

/// A note of a voice, timed in beats.
struct Note {
  float beat = 0.0f;      ///< start
  float beats = 1.0f;     ///< held for (release follows)
  float pitch = 69.0f;    ///< MIDI note number (69 = A4 = 440 Hz); fractions detune
  float velocity = 1.0f;  ///< scales the voice's amplitude
};

/// A melodic or rhythmic line: every note is a partial with the voice's sound.
struct Voice {
  Waveform wave = Waveform::Triangle;
  Envelope envelope{};
  float amplitude = 0.3f;
  float duty = 0.5f;
  float lowPass = 0.0f;
  float highPass = 0.0f;
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  /// Semitones the pitch falls over each note (drums: a kick is a sine falling ~2 octaves).
  float pitchDrop = 0.0f;
  std::vector<Note> notes;
};

struct SoundRecipe {
  std::string name;
  /// Seconds; 0 means until the last partial has rung out.
  float length = 0.0f;
  /// Output gain; the mix is then softly limited to -1..1.
  float gain = 1.0f;
  /// A loop: sound running past the end wraps round onto the start, so it repeats seamlessly.
  bool loop = false;
  float tempo = 120.0f;  ///< beats per minute, for voices
  std::uint32_t seed = 1;  ///< noise seed: the same recipe always gives the same samples
  std::vector<Partial> partials;
  std::vector<Voice> voices;
};

/// Hz of a MIDI note number.
float noteFrequency(float pitch);

}  // namespace engine
