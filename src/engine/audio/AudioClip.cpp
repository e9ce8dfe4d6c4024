/*
 * Holds a clip's samples, either given at construction or made once on first use, and derives
 * levels and 16-bit data from them. The level and conversion methods read through samples(), so
 * calling one can trigger the making and block while it runs.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)) {
  // Uses up the flag, so samples() never calls the maker, which is empty for a clip built this
  // way.
  std::call_once(made_, [] {});
  ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, Maker make)
    : name_(std::move(name)), sampleCount_(sampleCount), make_(std::move(make)) {}

const std::vector<float>& AudioClip::samples() const {
  std::call_once(made_, [this] {
    // If the maker throws, the flag stays unset and the next call tries again.
    samples_ = make_();
    samples_.resize(sampleCount_, 0.0f);  // the count told up front holds
    // Releases whatever the maker captured; it is not called again.
    make_ = nullptr;
    ready_.store(true, std::memory_order_release);
  });
  return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, const std::vector<std::int16_t>& samples) {
  std::vector<float> floats(samples.size());
  std::transform(samples.begin(), samples.end(), floats.begin(), [](std::int16_t s) { return s / 32768.0f; });
  return std::make_shared<const AudioClip>(std::move(name), std::move(floats));
}

float AudioClip::peak() const {
  float p = 0.0f;
  for (float s : samples()) p = std::max(p, std::fabs(s));
  return p;
}

float AudioClip::rms() const {
  const auto& all = samples();
  if (all.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : all) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(all.size())));
}

std::vector<std::int16_t> AudioClip::toInt16() const {
  const auto& all = samples();
  std::vector<std::int16_t> out(all.size());
  std::transform(all.begin(), all.end(), out.begin(), [](float s) {
    // Clamped before the cast so that the result fits 16 bits: 1.5 gives 32767, -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return out;
}

}  // namespace engine
