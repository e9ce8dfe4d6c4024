// The game's sound effects as recipes: short layered tones and filtered noise.
#include "engine/audio/SoundLibrary.h"

namespace engine {
namespace {

// Sustain is 0, so the sound dies away by itself after 2 ms of attack plus `decay`. When a
// partial's duration is shorter than that, the release takes over from the level the decay has
// reached.
Envelope pluck(float decay, float release = 0.02f) { return {0.002f, decay, 0.0f, release}; }
// The decay to `sustain` is fixed at 30 ms. held(0, 1, 0) gives a flat level with no release, the
// shape a loop's drone needs for loopPreroll() to settle its filters.
Envelope held(float attack, float sustain, float release) { return {attack, 0.03f, sustain, release}; }

// Passing 0 as `to` means no sweep. Duty, filters, vibrato and tremolo stay at their defaults, so
// callers set them afterwards by the partial's index.
Partial tone(Waveform wave, float from, float to, float amplitude, float start, float duration, Envelope env) {
  Partial p;
  p.wave = wave;
  p.frequency = from;
  p.endFrequency = to;
  p.amplitude = amplitude;
  p.start = start;
  p.duration = duration;
  p.envelope = env;
  return p;
}

Partial noise(float amplitude, float start, float duration, Envelope env, float lowPass, float highPass = 0.0f) {
  Partial p = tone(Waveform::Noise, 0, 0, amplitude, start, duration, env);
  p.lowPass = lowPass;
  p.highPass = highPass;
  return p;
}

// Leaves length at 0 and loop off, so the sound lasts until its last partial has rung out; loops
// override both.
SoundRecipe recipe(const char* name, std::vector<Partial> partials, float gain = 1.0f) {
  SoundRecipe r;
  r.name = name;
  r.partials = std::move(partials);
  r.gain = gain;
  return r;
}

// A burst of noise kept between 120 Hz and `lowPass` over a falling sine thump. The sine ends
// last, at 0.03 + 0.02 = 0.05 s. The seed gives each variant its own noise.
SoundRecipe footstep(const char* name, float lowPass, float thumpFrom, float thumpTo, std::uint32_t seed) {
  SoundRecipe r = recipe(name, {noise(0.5f, 0, 0.02f, pluck(0.04f), lowPass, 120.0f),
                                tone(Waveform::Sine, thumpFrom, thumpTo, 0.45f, 0, 0.03f, pluck(0.05f))});
  r.seed = seed;
  return r;
}

SoundRecipe baseStep(const char* name, float pitch, std::uint32_t seed) {
  SoundRecipe r = recipe(name, {tone(Waveform::Triangle, pitch, pitch * 0.8f, 0.35f, 0, 0.03f, pluck(0.06f)),
                                noise(0.25f, 0, 0.01f, pluck(0.03f), 2500.0f, 400.0f)});
  r.seed = seed;
  return r;
}

SoundRecipe woodBreak(const char* name, float creak, std::uint32_t seed) {
  SoundRecipe r = recipe(name, {noise(0.7f, 0, 0.02f, pluck(0.05f), 3500.0f, 200.0f),
                                tone(Waveform::Square, creak, creak * 0.6f, 0.12f, 0.01f, 0.12f, pluck(0.12f)),
                                tone(Waveform::Square, creak * 1.4f, creak * 0.9f, 0.08f, 0.06f, 0.1f, pluck(0.1f)),
                                noise(0.3f, 0.03f, 0.15f, pluck(0.25f, 0.1f), 1200.0f)});
  // Indices 1 and 2 are the square creaks; reordering the list above would put these cutoffs on
  // other layers.
  r.partials[1].lowPass = 1800.0f;
  r.partials[2].lowPass = 1800.0f;
  r.seed = seed;
  return r;
}

SoundRecipe groundHit(const char* name, float from, std::uint32_t seed) {
  SoundRecipe r = recipe(name, {tone(Waveform::Sine, from, from * 0.42f, 0.7f, 0, 0.12f, pluck(0.22f, 0.05f)),
                                noise(0.35f, 0, 0.05f, pluck(0.18f, 0.05f), 500.0f)});
  r.seed = seed;
  return r;
}

}  // namespace

std::vector<SoundRecipe> effectRecipes() {
  std::vector<SoundRecipe> out;
  out.push_back(recipe(sounds::kClick, {tone(Waveform::Square, 1100, 900, 0.25f, 0, 0.01f, pluck(0.025f, 0.01f)),
                                        tone(Waveform::Sine, 2200, 2000, 0.2f, 0, 0.01f, pluck(0.02f, 0.01f))}));
  out.push_back(recipe(sounds::kTick, {tone(Waveform::Sine, 1760, 1760, 0.35f, 0, 0.005f, pluck(0.025f, 0.01f))}));
  out.push_back(footstep(sounds::kStep, 900.0f, 95.0f, 60.0f, 11));
  out.push_back(footstep(sounds::kStep2, 1150.0f, 105.0f, 66.0f, 12));
  out.push_back(baseStep(sounds::kStepBase, 230.0f, 13));
  out.push_back(baseStep(sounds::kStepBase2, 205.0f, 14));

  SoundRecipe jump = recipe(sounds::kJump, {tone(Waveform::Square, 320, 760, 0.22f, 0, 0.14f, held(0.005f, 0.6f, 0.06f)),
                                            tone(Waveform::Sine, 640, 1500, 0.15f, 0, 0.14f, held(0.005f, 0.5f, 0.06f))});
  jump.partials[0].duty = 0.25f;
  jump.partials[0].lowPass = 3200.0f;
  out.push_back(jump);

  // Two chirps: the second starts 1.5 times higher at 0.08 s, just as the first begins its 0.03 s
  // release, so they overlap without a gap. The sine doubles the second an octave up.
  SoundRecipe doubleJump = recipe(sounds::kDoubleJump,
                                  {tone(Waveform::Square, 420, 900, 0.2f, 0, 0.08f, held(0.004f, 0.6f, 0.03f)),
                                   tone(Waveform::Square, 630, 1350, 0.2f, 0.08f, 0.1f, held(0.004f, 0.6f, 0.06f)),
                                   tone(Waveform::Sine, 1260, 2700, 0.1f, 0.08f, 0.1f, held(0.004f, 0.5f, 0.06f))});
  doubleJump.partials[0].duty = doubleJump.partials[1].duty = 0.25f;
  doubleJump.partials[0].lowPass = doubleJump.partials[1].lowPass = 3500.0f;
  out.push_back(doubleJump);

  // Attack and decay fill the whole 0.12 s hold, so the noise swells for half of it and drops to
  // 0.4 before the 0.1 s release.
  out.push_back(recipe(sounds::kSwipe, {noise(0.6f, 0, 0.12f, {0.06f, 0.06f, 0.4f, 0.1f}, 4200.0f, 700.0f)}));

  SoundRecipe slide = recipe(sounds::kSlide, {noise(0.8f, 0, 0.3f, held(0.02f, 0.7f, 0.12f), 1600.0f, 250.0f)});
  // Amplitude swings between full and 1 - 0.35 = 0.65 of its level, 28 times a second.
  slide.partials[0].tremoloRate = 28.0f;
  slide.partials[0].tremoloDepth = 0.35f;
  out.push_back(slide);

  out.push_back(recipe(sounds::kLand, {tone(Waveform::Sine, 130, 50, 0.6f, 0, 0.06f, pluck(0.12f, 0.04f)),
                                       noise(0.3f, 0, 0.03f, pluck(0.07f), 650.0f)}));

  out.push_back(recipe(sounds::kPickup, {tone(Waveform::Triangle, 988, 988, 0.3f, 0, 0.05f, pluck(0.07f, 0.02f)),
                                         tone(Waveform::Triangle, 1319, 1319, 0.3f, 0.05f, 0.07f, pluck(0.12f, 0.05f)),
                                         tone(Waveform::Sine, 2638, 2638, 0.08f, 0.05f, 0.07f, pluck(0.1f, 0.05f))}));

  SoundRecipe power = recipe(sounds::kPowerUp, {});
  const float arpeggio[] = {1047, 1319, 1568, 2093};
  // Notes start at 0, 0.06, 0.12 and 0.18 s, and each triangle's 0.05 s release rings under the
  // next note. The square plays an octave lower.
  for (int i = 0; i < 4; ++i) {
    power.partials.push_back(tone(Waveform::Triangle, arpeggio[i], arpeggio[i], 0.28f, i * 0.06f, 0.06f, pluck(0.12f, 0.05f)));
    power.partials.push_back(tone(Waveform::Square, arpeggio[i] / 2, arpeggio[i] / 2, 0.07f, i * 0.06f, 0.05f, pluck(0.08f)));
    power.partials.back().lowPass = 2500.0f;
  }
  power.partials.back().duration = 0.2f;
  power.partials.back().vibratoRate = 7.0f;
  power.partials.back().vibratoDepth = 0.01f;
  out.push_back(power);

  SoundRecipe hit = recipe(sounds::kHit, {noise(0.6f, 0, 0.04f, pluck(0.12f, 0.04f), 2500.0f),
                                          tone(Waveform::Square, 220, 80, 0.25f, 0, 0.12f, pluck(0.16f, 0.04f))});
  hit.partials[1].lowPass = 1500.0f;
  out.push_back(hit);

  SoundRecipe death = recipe(sounds::kDeath, {tone(Waveform::Square, 620, 90, 0.25f, 0, 0.8f, held(0.01f, 0.8f, 0.25f)),
                                              tone(Waveform::Triangle, 310, 45, 0.25f, 0, 0.8f, held(0.01f, 0.8f, 0.25f))});
  // Equal rate and depth keep the two layers an octave apart while they wobble: 3% around 620 Hz
  // is about 601 to 639 Hz.
  death.partials[0].vibratoRate = death.partials[1].vibratoRate = 8.0f;
  death.partials[0].vibratoDepth = death.partials[1].vibratoDepth = 0.03f;
  death.partials[0].lowPass = 1800.0f;
  out.push_back(death);

  SoundRecipe fall = recipe(sounds::kFall, {tone(Waveform::Sine, 950, 160, 0.35f, 0, 0.65f, held(0.02f, 0.9f, 0.15f)),
                                            tone(Waveform::Triangle, 475, 80, 0.15f, 0, 0.65f, held(0.02f, 0.9f, 0.15f))});
  fall.partials[0].vibratoRate = 6.0f;
  fall.partials[0].vibratoDepth = 0.02f;
  out.push_back(fall);

  SoundRecipe shield = recipe(sounds::kShield, {tone(Waveform::Sine, 300, 620, 0.3f, 0, 0.45f, held(0.03f, 0.8f, 0.2f)),
                                                tone(Waveform::Triangle, 600, 1240, 0.15f, 0.02f, 0.45f, held(0.03f, 0.8f, 0.2f))});
  // Tremolo time counts from each partial's own start, so the triangle's pulses, starting 0.02 s
  // later, trail the sine's.
  shield.partials[0].tremoloRate = shield.partials[1].tremoloRate = 14.0f;
  shield.partials[0].tremoloDepth = shield.partials[1].tremoloDepth = 0.5f;
  out.push_back(shield);

  SoundRecipe magnet = recipe(sounds::kMagnet, {tone(Waveform::Square, 220, 330, 0.18f, 0, 0.4f, held(0.02f, 0.8f, 0.15f)),
                                                tone(Waveform::Sine, 440, 660, 0.2f, 0, 0.4f, held(0.02f, 0.8f, 0.15f))});
  magnet.partials[0].lowPass = 1300.0f;
  magnet.partials[0].vibratoRate = magnet.partials[1].vibratoRate = 9.0f;
  magnet.partials[0].vibratoDepth = magnet.partials[1].vibratoDepth = 0.04f;
  out.push_back(magnet);

  // About 70 beats a minute: lub at 0, dub 0.22 s later, silence to the loop's end.
  SoundRecipe heart = recipe(sounds::kHeartbeat, {tone(Waveform::Sine, 62, 40, 0.8f, 0, 0.06f, pluck(0.12f, 0.04f)),
                                                  noise(0.15f, 0, 0.03f, pluck(0.06f), 180.0f),
                                                  tone(Waveform::Sine, 55, 38, 0.6f, 0.22f, 0.05f, pluck(0.1f, 0.04f)),
                                                  noise(0.1f, 0.22f, 0.03f, pluck(0.05f), 160.0f)});
  // The last thump is over at 0.22 + 0.05 + 0.04 = 0.31 s. Without an explicit length the loop
  // would repeat there, near 194 beats a minute instead of 60 / 0.86, about 70.
  heart.length = 0.86f;
  heart.loop = true;
  out.push_back(heart);

  out.push_back(woodBreak(sounds::kWoodBreak, 260.0f, 21));
  out.push_back(woodBreak(sounds::kWoodBreak2, 190.0f, 22));
  out.push_back(groundHit(sounds::kGroundHit, 85.0f, 23));
  out.push_back(groundHit(sounds::kGroundHit2, 100.0f, 24));

  // A wood cutter: a buzzing saw tooth, throbbing with its strokes, over a rasp of noise.
  SoundRecipe saw = recipe(sounds::kSaw, {tone(Waveform::Saw, 110, 0, 0.25f, 0, 1.0f, held(0.0f, 1.0f, 0.0f)),
                                          noise(0.2f, 0, 1.0f, held(0.0f, 1.0f, 0.0f), 6000.0f, 2000.0f)});
  saw.partials[0].lowPass = 2200.0f;
  saw.partials[0].tremoloRate = 6.0f;
  saw.partials[0].tremoloDepth = 0.5f;
  saw.partials[0].vibratoRate = 2.0f;
  saw.partials[0].vibratoDepth = 0.04f;
  // The same rate as the saw tooth's tremolo, so the rasp throbs in step with it, down to 0.3 of
  // its level.
  saw.partials[1].tremoloRate = 6.0f;
  saw.partials[1].tremoloDepth = 0.7f;
  // The loop must hold whole cycles for its end to meet its start: in 1 s the saw tooth makes 110,
  // the tremolo 6 and the vibrato 2. Changing a rate or the length has to keep that true.
  saw.length = 1.0f;
  saw.loop = true;
  out.push_back(saw);

  out.push_back(recipe(sounds::kPunch, {noise(0.6f, 0, 0.02f, pluck(0.07f, 0.03f), 1800.0f),
                                        tone(Waveform::Sine, 160, 60, 0.6f, 0, 0.05f, pluck(0.1f, 0.03f))}));

  SoundRecipe buzz = recipe(sounds::kBuzz, {tone(Waveform::Saw, 180, 0, 0.18f, 0, 0.5f, held(0.0f, 1.0f, 0.0f))});
  buzz.partials[0].lowPass = 1500.0f;
  buzz.partials[0].vibratoRate = 20.0f;
  buzz.partials[0].vibratoDepth = 0.05f;
  // Half a second holds 90 cycles of 180 Hz and 10 of the vibrato. Stretching the loop to 0.52 s
  // would leave 93.6 cycles and a jump at the seam.
  buzz.length = 0.5f;
  buzz.loop = true;
  out.push_back(buzz);
  return out;
}

}  // namespace engine
