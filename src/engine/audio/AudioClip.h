#pragma once
// A sound: mono samples at 44100 Hz, floats in -1..1, with a name. Clips are immutable once
// made and shared (AudioClipPtr) by every source that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples);
  /// From 16-bit samples (scaled to -1..1).
  static std::shared_ptr<const AudioClip> fromInt16(std::string name, const std::vector<std::int16_t>& samples);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t sampleCount() const { return samples_.size(); }
  int sampleRate() const { return kSampleRate; }
  int channels() const { return 1; }
  /// Seconds.
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }
  /// Largest absolute sample.
  float peak() const;
  /// Root mean square of the samples.
  float rms() const;
  /// The samples as 16-bit integers (clipped).
  std::vector<std::int16_t> toInt16() const;

 private:
  std::string name_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
