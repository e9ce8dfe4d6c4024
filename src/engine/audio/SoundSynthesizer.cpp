/*
 * Renders a recipe by adding layers into one buffer of floats. The voices' notes are first turned
 * into partials and joined to the recipe's own; each partial then runs through its oscillator,
 * filters, envelope and tremolo and is summed into the mix. The mix may be longer than the clip,
 * so a loop's tail can be folded onto its start, while a one-shot is cut and faded. Gain and
 * limiting come last. Noise is seeded from the recipe, so results repeat.
 */
#include "engine/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kEdgeFade = 0.004f;  ///< seconds faded at the end of a one-shot, against clicks

class Noise {
 public:
  // Xorshift never leaves a state of zero, so a zero seed would give a constant -1; it is swapped
  // for a fixed nonzero value.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next() {  // xorshift32, uniform in -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

/// One-pole filter coefficient for a cutoff in Hz.
float onePole(float cutoff) { return 1.0f - std::exp(-kTwoPi * cutoff / kRate); }

// The release fades from the level reached at `hold`, so a sound shorter than its attack and decay
// does not jump. With a 0.002 s attack, a 0.04 s decay to 0 and a hold of 0.02 s, it fades from
// 0.55.
float envelopeAt(const Envelope& e, float t, float hold) {
  auto attackDecay = [&](float x) {
    if (x < e.attack) return e.attack > 0.0f ? x / e.attack : 1.0f;
    x -= e.attack;
    if (x < e.decay) return 1.0f + (e.sustain - 1.0f) * (x / e.decay);
    return e.sustain;
  };
  if (t < hold) return attackDecay(t);
  if (e.release <= 0.0f) return 0.0f;
  float r = (t - hold) / e.release;
  return r >= 1.0f ? 0.0f : attackDecay(hold) * (1.0f - r);
}

float waveAt(Waveform wave, float phase, float duty, Noise& noise) {
  float frac = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine: return std::sin(kTwoPi * frac);
    case Waveform::Square: return frac < duty ? 1.0f : -1.0f;
    case Waveform::Triangle: return 1.0f - 4.0f * std::fabs(frac - 0.5f);
    case Waveform::Saw: return 2.0f * frac - 1.0f;
    case Waveform::Noise: return noise.next();
  }
  return 0.0f;
}

float partialEnd(const Partial& p) { return p.start + p.duration + std::max(0.0f, p.envelope.release); }

/// Renders one partial into `out`. `preroll` seconds are played before the partial's start
/// and dropped, so its filters have settled when it begins.
void renderPartial(const Partial& p, std::uint32_t seed, std::vector<float>& out, float preroll = 0.0f) {
  Noise noise(seed);
  const auto first = static_cast<std::size_t>(std::max(0.0f, p.start) * kRate);
  const auto skip = static_cast<std::size_t>(preroll * kRate);
  const auto count = static_cast<std::size_t>((p.duration + std::max(0.0f, p.envelope.release)) * kRate) + skip;
  // The logarithm of the ratio makes the sweep even in pitch: 320 to 760 Hz passes about 493 Hz
  // halfway, not 540.
  const float sweep = p.endFrequency > 0.0f && p.frequency > 0.0f ? std::log(p.endFrequency / p.frequency) : 0.0f;
  const float lowA = p.lowPass > 0.0f ? onePole(p.lowPass) : 1.0f;
  const float highA = p.highPass > 0.0f ? onePole(p.highPass) : 0.0f;
  float phase = 0.0f, low = 0.0f, highState = 0.0f;
  // The bound keeps first + i - skip inside `out`, since preroll samples are computed but not
  // written.
  for (std::size_t i = 0; i < count && first + i < out.size() + skip; ++i) {
    float t = static_cast<float>(i) / kRate;
    float progress = p.duration > 0.0f ? std::min(t / p.duration, 1.0f) : 1.0f;
    float f = p.frequency * std::exp(sweep * progress);
    if (p.vibratoDepth > 0.0f) f *= 1.0f + p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t);
    float x = waveAt(p.wave, phase, p.duty, noise);
    // Adding up f / kRate, rather than multiplying f by time, keeps the wave continuous while
    // sweep and vibrato change f.
    phase += f / kRate;
    if (phase > 1024.0f) phase -= 1024.0f;  // keep the fraction precise on long partials
    low += lowA * (x - low);
    x = low;
    if (p.highPass > 0.0f) {
      highState += highA * (x - highState);
      x -= highState;
    }
    // Phase, noise and filter states have already advanced here, so the first sample kept comes
    // from settled filters.
    if (i < skip) continue;
    // `t` includes the preroll, so the hold is stretched by the same amount.
    float amp = p.amplitude * envelopeAt(p.envelope, t, p.duration + preroll);
    if (p.tremoloDepth > 0.0f) amp *= 1.0f - p.tremoloDepth * (0.5f - 0.5f * std::cos(kTwoPi * p.tremoloRate * t));
    out[first + i - skip] += amp * x;
  }
}

std::vector<Partial> notesAsPartials(const SoundRecipe& recipe) {
  std::vector<Partial> out;
  const float secondsPerBeat = 60.0f / std::max(recipe.tempo, 1.0f);
  for (const Voice& v : recipe.voices) {
    for (const Note& n : v.notes) {
      Partial p;
      p.wave = v.wave;
      p.frequency = noteFrequency(n.pitch);
      // A drop of 24 semitones from note 69 sweeps 440 down to 110 Hz; a drop of 0 means no sweep.
      p.endFrequency = v.pitchDrop != 0.0f ? noteFrequency(n.pitch - v.pitchDrop) : 0.0f;
      p.amplitude = v.amplitude * n.velocity;
      p.start = n.beat * secondsPerBeat;
      p.duration = n.beats * secondsPerBeat;
      p.envelope = v.envelope;
      p.duty = v.duty;
      p.lowPass = v.lowPass;
      p.highPass = v.highPass;
      p.vibratoRate = v.vibratoRate;
      p.vibratoDepth = v.vibratoDepth;
      out.push_back(p);
    }
  }
  return out;
}

/// Unity gain up to 0.8, then a soft knee that never passes 1.
float limit(float x) {
  float a = std::fabs(x);
  if (a <= 0.8f) return x;
  float y = 0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f);
  return x < 0.0f ? -y : y;
}

/// A loop's partial that sounds through the whole loop without fading (a drone) starts with its
/// filters settled; with whole cycles in the loop its end then meets its start without a click.
float loopPreroll(const SoundRecipe& recipe, float length, const Partial& p) {
  constexpr float kPreroll = 0.1f;
  // The 1e-4 s slack lets a duration that rounds just short of the loop still count.
  bool drone = p.start <= 0.0f && p.start + p.duration >= length - 1e-4f && p.envelope.release <= 0.0f;
  return recipe.loop && drone ? kPreroll : 0.0f;
}

}  // namespace

float noteFrequency(float pitch) { return 440.0f * std::pow(2.0f, (pitch - 69.0f) / 12.0f); }

float SoundSynthesizer::duration(const SoundRecipe& recipe) {
  if (recipe.length > 0.0f) return recipe.length;
  float end = 0.0f;
  for (const auto& p : recipe.partials) end = std::max(end, partialEnd(p));
  for (const auto& p : notesAsPartials(recipe)) end = std::max(end, partialEnd(p));
  return end;
}

// At least one sample, which keeps the modulo in render() from dividing by zero on an empty
// recipe.
std::size_t SoundSynthesizer::sampleCount(const SoundRecipe& recipe) {
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(duration(recipe) * kRate)));
}

std::vector<float> SoundSynthesizer::render(const SoundRecipe& recipe) {
  std::vector<Partial> partials = recipe.partials;
  for (auto& p : notesAsPartials(recipe)) partials.push_back(p);

  const float length = duration(recipe);
  const std::size_t samples = sampleCount(recipe);
  float rendered = length;
  for (const auto& p : partials) rendered = std::max(rendered, partialEnd(p));
  // Sized for the longest partial even when the recipe sets a shorter length, so tails survive to
  // be wrapped.
  std::vector<float> mix(std::max(samples, static_cast<std::size_t>(rendered * kRate) + 1), 0.0f);

  std::uint32_t seed = recipe.seed;
  // The seed steps for each partial, tones included, so noise layers differ from one another;
  // inserting a partial changes the noise of those after it.
  for (const auto& p : partials) renderPartial(p, seed = seed * 1664525u + 1013904223u, mix, loopPreroll(recipe, length, p));

  std::vector<float> out(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(samples));
  if (recipe.loop) {
    // What rings on past the end wraps onto the start, so the loop has no seam.
    for (std::size_t i = samples; i < mix.size(); ++i) out[i % samples] += mix[i];
  } else {
    // The last sample is multiplied by 0, and the fade reaches back 176 samples at 44100 Hz, or
    // over the whole clip if that is shorter.
    const auto fade = std::min(samples, static_cast<std::size_t>(kEdgeFade * kRate));
    for (std::size_t i = 0; i < fade; ++i) out[samples - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  for (float& s : out) s = limit(s * recipe.gain);
  return out;
}

AudioClipPtr SoundSynthesizer::synthesize(const SoundRecipe& recipe) {
  return std::make_shared<const AudioClip>(recipe.name, render(recipe));
}

// The lambda holds its own copy of the recipe, so the caller's may change or go away before the
// samples are wanted. The count given up front matches render(), as both use sampleCount().
AudioClipPtr SoundSynthesizer::onDemand(const SoundRecipe& recipe) {
  return std::make_shared<const AudioClip>(recipe.name, sampleCount(recipe), [recipe] { return render(recipe); });
}

}  // namespace engine
