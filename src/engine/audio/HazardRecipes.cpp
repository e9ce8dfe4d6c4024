// The world's hazard and ambience sounds that join the effects: the air hazards' whoosh, the
// wood cutter's chopping, and the two layers of rain.
#include "engine/audio/SoundLibrary.h"

namespace engine {
namespace {

/// A small repeatable scatter of values, so a recipe's random details never change.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float next(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_;
};

Partial bed(float length, float amplitude, float lowPass, float highPass) {
  Partial p;
  p.wave = Waveform::Noise;
  p.amplitude = amplitude;
  p.duration = length;
  // The loop wraps the release onto the start, so the bed has no seam.
  p.envelope = {0.5f, 0.0f, 1.0f, 0.5f};
  p.lowPass = lowPass;
  p.highPass = highPass;
  return p;
}

SoundRecipe loopOf(const char* name, float length, std::uint32_t seed) {
  SoundRecipe r;
  r.name = name;
  r.length = length;
  r.loop = true;
  r.seed = seed;
  return r;
}

// Air rushing past a spinning blade: band-passed noise swelling twice a second, with a faint
// low hum of the spin under it.
SoundRecipe whoosh() {
  SoundRecipe r = loopOf(sounds::kWhoosh, 1.0f, 41);
  Partial air = bed(1.0f, 0.55f, 2600.0f, 500.0f);
  air.tremoloRate = 4.0f;  // whole cycles in the loop: no seam
  air.tremoloDepth = 0.85f;
  Partial hum;
  hum.wave = Waveform::Triangle;
  hum.frequency = 140.0f;
  hum.amplitude = 0.1f;
  hum.duration = 1.0f;
  hum.envelope = {0.3f, 0.0f, 1.0f, 0.3f};
  hum.tremoloRate = 4.0f;
  hum.tremoloDepth = 0.6f;
  r.partials = {air, hum};
  r.gain = 0.8f;
  return r;
}

// An axe biting into a trunk: a dull knock with a woody crack, twice in the loop, offset from
// the saw's strokes.
SoundRecipe chop() {
  SoundRecipe r = loopOf(sounds::kChop, 1.4f, 42);
  for (float at : {0.1f, 0.8f}) {
    Partial knock;
    knock.wave = Waveform::Sine;
    knock.frequency = 190.0f;
    knock.endFrequency = 95.0f;
    knock.amplitude = 0.55f;
    knock.start = at;
    knock.duration = 0.03f;
    knock.envelope = {0.002f, 0.09f, 0.0f, 0.03f};
    Partial crack;
    crack.wave = Waveform::Noise;
    crack.amplitude = 0.45f;
    crack.start = at;
    crack.duration = 0.015f;
    crack.envelope = {0.001f, 0.05f, 0.0f, 0.02f};
    crack.lowPass = 3800.0f;
    crack.highPass = 700.0f;
    r.partials.push_back(knock);
    r.partials.push_back(crack);
  }
  return r;
}

// Steady rain: a soft hiss over a low wash, with light drops.
SoundRecipe rainSteady() {
  SoundRecipe r = loopOf(sounds::kRainSteady, 6.0f, 43);
  r.partials = {bed(6.0f, 0.28f, 5200.0f, 700.0f), bed(6.0f, 0.18f, 380.0f, 40.0f)};
  Scatter s(43);
  for (int drop = 0; drop < 60; ++drop) {
    Partial p;
    p.wave = Waveform::Sine;
    p.frequency = s.next(2000.0f, 3800.0f);
    p.endFrequency = p.frequency * 0.65f;
    p.amplitude = s.next(0.02f, 0.06f);
    p.start = s.next(0.0f, 6.0f);
    p.duration = 0.006f;
    p.envelope = {0.001f, 0.018f, 0.0f, 0.01f};
    r.partials.push_back(p);
  }
  return r;
}

// The heavier layer that joins: big drops splashing on leaves and puddles, and a downpour's
// rumbling swell.
SoundRecipe rainHeavy() {
  SoundRecipe r = loopOf(sounds::kRainHeavy, 8.0f, 44);
  Partial downpour = bed(8.0f, 0.22f, 1500.0f, 150.0f);
  downpour.tremoloRate = 0.25f;
  downpour.tremoloDepth = 0.5f;
  r.partials = {downpour};
  Scatter s(44);
  for (int splash = 0; splash < 90; ++splash) {
    const float at = s.next(0.0f, 8.0f);
    Partial plop;
    plop.wave = Waveform::Sine;
    plop.frequency = s.next(500.0f, 1100.0f);
    plop.endFrequency = plop.frequency * 1.6f;
    plop.amplitude = s.next(0.04f, 0.09f);
    plop.start = at;
    plop.duration = 0.012f;
    plop.envelope = {0.001f, 0.04f, 0.0f, 0.02f};
    Partial spray;
    spray.wave = Waveform::Noise;
    spray.amplitude = s.next(0.05f, 0.1f);
    spray.start = at;
    spray.duration = 0.01f;
    spray.envelope = {0.001f, 0.03f, 0.0f, 0.02f};
    spray.lowPass = 6000.0f;
    spray.highPass = 1500.0f;
    r.partials.push_back(plop);
    r.partials.push_back(spray);
  }
  return r;
}

}  // namespace

std::vector<SoundRecipe> hazardRecipes() { return {whoosh(), chop(), rainSteady(), rainHeavy()}; }

}  // namespace engine
