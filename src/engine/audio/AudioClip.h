#pragma once
// A sound: mono samples at 44100 Hz, floats in -1..1, with a name. Clips are immutable once
// made and shared (AudioClipPtr) by every source that plays them.
//
// A clip may be made on demand: its length is known at once, its samples are made the first
// time anything asks for them (on whichever thread asks; a second asker waits for the first).
// Headless nothing asks, so nothing is made.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  /// Makes the samples of a clip made on demand.
  using Maker = std::function<std::vector<float>()>;

  AudioClip(std::string name, std::vector<float> samples);
  /// A clip of `sampleCount` samples that `make` makes when they are first needed.
  AudioClip(std::string name, std::size_t sampleCount, Maker make);
  /// From 16-bit samples (scaled to -1..1).
  static std::shared_ptr<const AudioClip> fromInt16(std::string name, const std::vector<std::int16_t>& samples);

  const std::string& name() const { return name_; }
  /// The samples, made now if they are not yet (waiting while another thread makes them).
  const std::vector<float>& samples() const;
  /// Whether the samples exist, so that samples() returns at once.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  std::size_t sampleCount() const { return sampleCount_; }
  int sampleRate() const { return kSampleRate; }
  int channels() const { return 1; }
  /// Seconds.
  float length() const { return static_cast<float>(sampleCount_) / kSampleRate; }
  /// Largest absolute sample.
  float peak() const;
  /// Root mean square of the samples.
  float rms() const;
  /// The samples as 16-bit integers (clipped).
  std::vector<std::int16_t> toInt16() const;

 private:
  std::string name_;
  std::size_t sampleCount_;
  mutable Maker make_;
  mutable std::once_flag made_;
  mutable std::vector<float> samples_;
  mutable std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
