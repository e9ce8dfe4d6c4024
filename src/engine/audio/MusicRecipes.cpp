// Music and ambience loops as recipes: note sequences for the music, filtered noise and chirps
// for the ambience. Every loop is written to repeat seamlessly.
#include <cstdint>

#include "engine/audio/SoundLibrary.h"

namespace engine {
namespace {

// The arpeggios pick tones by index, so a chord needs at least three in runMusic and four in
// menuMusic.
struct Chord {
  float bass;                 ///< MIDI pitch of the bass root
  std::vector<float> tones;   ///< MIDI pitches of the pad
};

Voice voice(Waveform wave, float amplitude, Envelope env, float lowPass = 0.0f, float highPass = 0.0f) {
  Voice v;
  v.wave = wave;
  v.amplitude = amplitude;
  v.envelope = env;
  v.lowPass = lowPass;
  v.highPass = highPass;
  return v;
}

void addNotes(Voice& v, std::initializer_list<Note> notes) { v.notes.insert(v.notes.end(), notes); }

/// A small deterministic generator for placing chirps and drops.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  // Steps a generator that wraps at 32 bits and scales its top 24 bits, which a float holds
  // exactly, to a fraction from 0 to just under 1. Each call moves the state on, so adding,
  // removing or reordering calls changes all the values drawn after it.
  float next(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_;
};

/// A bed of filtered noise over the whole loop; its release wraps onto its attack, a crossfade.
Partial noiseBed(float length, float amplitude, float lowPass, float highPass, float tremoloRate, float tremoloDepth) {
  Partial p;
  p.wave = Waveform::Noise;
  p.amplitude = amplitude;
  p.duration = length;
  // Attack and release have the same length, so the tail running past the loop's end covers just
  // the fade-in at its start. Change them together.
  p.envelope = {0.6f, 0.0f, 1.0f, 0.6f};
  p.lowPass = lowPass;
  p.highPass = highPass;
  p.tremoloRate = tremoloRate;
  p.tremoloDepth = tremoloDepth;
  return p;
}

SoundRecipe runMusic() {
  SoundRecipe r;
  r.name = sounds::kMusic;
  r.tempo = 112.0f;
  r.loop = true;
  // At 112 beats a minute, 32 beats last about 17.14 seconds. The length has to match the eight
  // chords below and the eight drum bars.
  r.length = 32.0f * 60.0f / r.tempo;  // eight bars of four beats
  r.gain = 0.9f;

  // One chord a bar: A minor, F, C, G, A minor, F, D minor, E. The closing E major pulls back to
  // the A minor that opens the loop.
  const std::vector<Chord> chords = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                                     {45, {57, 60, 64}}, {41, {53, 57, 60}}, {50, {57, 62, 65}}, {40, {56, 59, 64}}};
  Voice bass = voice(Waveform::Triangle, 0.30f, {0.005f, 0.12f, 0.5f, 0.05f}, 900.0f);
  Voice pad = voice(Waveform::Square, 0.045f, {0.15f, 0.3f, 0.6f, 0.4f}, 1100.0f);
  pad.duty = 0.3f;
  Voice arp = voice(Waveform::Triangle, 0.07f, {0.003f, 0.15f, 0.0f, 0.05f}, 3000.0f);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const float b = static_cast<float>(bar) * 4.0f;
    const Chord& c = chords[bar];
    // The root drives the bar and leaves beats 1 and 3, counted from 0, to the softer octave above
    // it, where the snare also falls.
    for (float at : {0.0f, 0.5f, 1.5f, 2.0f, 2.5f, 3.5f}) bass.notes.push_back({b + at, 0.4f, c.bass, 1.0f});
    for (float at : {1.0f, 3.0f}) bass.notes.push_back({b + at, 0.4f, c.bass + 12.0f, 0.8f});
    for (float tone : c.tones) pad.notes.push_back({b, 3.8f, tone, 1.0f});
    const float pattern[] = {0, 1, 2, 3, 2, 1, 0, 2};
    for (int i = 0; i < 8; ++i) {
      int step = static_cast<int>(pattern[i]);
      // Steps 0 to 2 are the chord's tones an octave up, and step 3 is its first tone two octaves
      // up. The first bar, from 57, 60 and 64, gives 69, 72, 76, 81, 76, 72, 69, 76.
      float pitch = step == 3 ? c.tones[0] + 24.0f : c.tones[static_cast<std::size_t>(step)] + 12.0f;
      arp.notes.push_back({b + i * 0.5f, 0.4f, pitch, i % 2 == 0 ? 1.0f : 0.7f});
    }
  }

  Voice lead = voice(Waveform::Square, 0.08f, {0.01f, 0.1f, 0.6f, 0.12f}, 2600.0f);
  lead.vibratoRate = 5.5f;
  lead.vibratoDepth = 0.006f;
  // Each note gives its start in beats from the top of the loop, its length in beats and its MIDI
  // pitch. The last one, 68, ends on beat 32 and leads a semitone up into the opening 69.
  addNotes(lead, {{0, 1, 69}, {1, 0.5f, 72}, {1.5f, 0.5f, 74}, {2, 1.5f, 76},
                  {4, 1, 72}, {5, 1, 69}, {6, 0.5f, 72}, {6.5f, 1.5f, 74},
                  {8, 1, 76}, {9, 1, 79}, {10, 0.5f, 76}, {10.5f, 0.5f, 74}, {11, 1, 72},
                  {12, 1.5f, 74}, {13.5f, 0.5f, 71}, {14, 2, 67},
                  {16, 1, 69}, {17, 0.5f, 72}, {17.5f, 0.5f, 74}, {18, 1, 76}, {19, 1, 81},
                  {20, 1, 79}, {21, 1, 77}, {22, 1, 76}, {23, 1, 72},
                  {24, 1, 74}, {25, 1, 77}, {26, 1, 81}, {27, 1, 77},
                  {28, 1.5f, 76}, {29.5f, 0.5f, 74}, {30, 1, 71}, {31, 1, 68}});

  Voice kick = voice(Waveform::Sine, 0.55f, {0.001f, 0.16f, 0.0f, 0.03f});
  kick.pitchDrop = 19.0f;
  Voice snare = voice(Waveform::Noise, 0.22f, {0.001f, 0.11f, 0.0f, 0.03f}, 7000.0f, 1200.0f);
  Voice hat = voice(Waveform::Noise, 0.09f, {0.001f, 0.03f, 0.0f, 0.01f}, 0.0f, 7000.0f);
  for (int bar = 0; bar < 8; ++bar) {
    const float b = bar * 4.0f;
    for (float at : {0.0f, 2.0f, 2.5f}) kick.notes.push_back({b + at, 0.25f, 50, at == 2.5f ? 0.7f : 1.0f});
    for (float at : {1.0f, 3.0f}) snare.notes.push_back({b + at, 0.2f, 60, 1.0f});
    // The hats accent the off-beats, the reverse of the arpeggio, which is louder on the beat.
    for (int i = 0; i < 8; ++i) hat.notes.push_back({b + i * 0.5f, 0.05f, 60, i % 2 ? 1.0f : 0.5f});
  }
  r.voices = {bass, pad, arp, lead, kick, snare, hat};
  return r;
}

SoundRecipe menuMusic() {
  SoundRecipe r;
  r.name = sounds::kMenuMusic;
  r.tempo = 80.0f;
  r.loop = true;
  // 16 beats at 80 a minute make 12 seconds.
  r.length = 16.0f * 60.0f / r.tempo;  // four slow bars
  r.gain = 0.9f;
  const std::vector<Chord> chords = {{48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 64, 65}}, {43, {55, 59, 62, 64}}};
  Voice bass = voice(Waveform::Sine, 0.32f, {0.02f, 0.4f, 0.6f, 0.5f});
  Voice pad = voice(Waveform::Triangle, 0.06f, {0.6f, 0.5f, 0.8f, 0.8f}, 1800.0f);
  Voice bells = voice(Waveform::Sine, 0.09f, {0.004f, 0.5f, 0.0f, 0.3f});
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const float b = static_cast<float>(bar) * 4.0f;
    const Chord& c = chords[bar];
    bass.notes.push_back({b, 3.0f, c.bass, 1.0f});
    // The last beat of the bar moves to the fifth above the root, seven semitones up, as a quiet
    // step into the next chord.
    bass.notes.push_back({b + 3.0f, 0.8f, c.bass + 7.0f, 0.6f});
    for (float tone : c.tones) pad.notes.push_back({b, 3.6f, tone, 1.0f});
    // Six bells share four beats, about two thirds of a beat apart, the last at 3.335. The first
    // chord gives 72, 79, 76, 83, 79, 76.
    const int order[] = {0, 2, 1, 3, 2, 1};
    for (int i = 0; i < 6; ++i)
      bells.notes.push_back({b + i * 0.667f, 0.5f, c.tones[static_cast<std::size_t>(order[i])] + 12.0f, i == 0 ? 1.0f : 0.7f});
  }
  r.voices = {bass, pad, bells};
  return r;
}

// In eight seconds the low bed swells twice (0.25 x 8) and the high one three times (0.375 x 8),
// so the two drift apart and line up again where the loop restarts.
SoundRecipe wind() {
  SoundRecipe r;
  r.name = sounds::kAmbienceWind;
  r.length = 8.0f;
  r.loop = true;
  r.seed = 31;
  // Tremolo rates fit whole cycles into the loop, so the gusts repeat without a seam.
  r.partials = {noiseBed(r.length, 0.55f, 420.0f, 40.0f, 0.25f, 0.6f),
                noiseBed(r.length, 0.25f, 1100.0f, 300.0f, 0.375f, 0.8f)};
  return r;
}

SoundRecipe birds() {
  SoundRecipe r;
  r.name = sounds::kAmbienceBirds;
  r.length = 8.0f;
  r.loop = true;
  r.seed = 32;
  r.partials = {noiseBed(r.length, 0.12f, 600.0f, 60.0f, 0.25f, 0.4f)};
  // The fixed seed places the calls the same way on each build of the recipe; the first falls at
  // about 1.77 seconds.
  Scatter s(7);
  for (int call = 0; call < 9; ++call) {
    // The 0.6 seconds held back leave room for the longest call: the fourth chirp starts at most
    // 0.42 seconds in and, with its length and release, is over by 0.5.
    float at = s.next(0.0f, r.length - 0.6f);
    float base = s.next(2400.0f, 3400.0f);
    // The cast cuts 0 to 2.99 down to 0, 1 or 2, so a call has two to four chirps.
    int chirps = 2 + static_cast<int>(s.next(0.0f, 2.99f));
    bool falling = s.next(0.0f, 1.0f) < 0.4f;
    for (int i = 0; i < chirps; ++i) {
      Partial p;
      p.wave = Waveform::Sine;
      // About four calls in ten fall in pitch. From a base of 3000 Hz, a falling chirp slides from
      // 4200 to 3000 and a rising one from 3000 to 4350.
      p.frequency = falling ? base * 1.4f : base;
      p.endFrequency = falling ? base : base * 1.45f;
      p.amplitude = s.next(0.06f, 0.12f);
      // The spacing is drawn again for each chirp and multiplied by its index, which makes the
      // rhythm slightly uneven.
      p.start = at + i * s.next(0.09f, 0.14f);
      p.duration = 0.05f;
      p.envelope = {0.008f, 0.03f, 0.4f, 0.03f};
      p.vibratoRate = 35.0f;
      p.vibratoDepth = 0.02f;
      r.partials.push_back(p);
    }
  }
  return r;
}

SoundRecipe rain() {
  SoundRecipe r;
  r.name = sounds::kAmbienceRain;
  r.length = 8.0f;
  r.loop = true;
  r.seed = 33;
  // The hiss is steady, while the low wash swells once per loop (0.125 x 8), so it too meets its
  // own start in phase.
  r.partials = {noiseBed(r.length, 0.30f, 7000.0f, 900.0f, 0.0f, 0.0f),
                noiseBed(r.length, 0.30f, 250.0f, 30.0f, 0.125f, 0.3f)};
  Scatter s(11);
  for (int drop = 0; drop < 70; ++drop) {
    Partial p;
    p.wave = Waveform::Sine;
    p.frequency = s.next(1800.0f, 3600.0f);
    // Each drop slides down to 70 percent of its starting pitch, for example from 2000 to 1400 Hz.
    p.endFrequency = p.frequency * 0.7f;
    p.amplitude = s.next(0.03f, 0.08f);
    p.start = s.next(0.0f, r.length);
    p.duration = 0.008f;
    p.envelope = {0.001f, 0.02f, 0.0f, 0.01f};
    r.partials.push_back(p);
  }
  return r;
}

}  // namespace

std::vector<SoundRecipe> musicRecipes() { return {runMusic(), menuMusic(), wind(), birds(), rain()}; }

}  // namespace engine
