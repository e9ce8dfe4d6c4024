#pragma once
// A silent device that keeps time like a real one (voices end after their clip's length of
// real time unless they loop) and records every sound started, so tests can ask what played.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One sound started.
struct PlayRecord {
  std::int64_t frame = 0;
  std::string object;
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
};

class NullAudioDevice final : public AudioDevice {
 public:
  /// The record keeps the latest entries up to this many.
  static constexpr std::size_t kRecordLimit = 50000;

  const char* name() const override { return "null"; }
  VoiceId start(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setLoop(VoiceId voice, bool loop) override;
  bool isPlaying(VoiceId voice) const override;
  void update(float realSeconds) override;
  int playingCount() const override { return static_cast<int>(voices_.size()); }

  const std::deque<PlayRecord>& record() const { return record_; }
  void clearRecord() { record_.clear(); }
  /// Volume of a playing voice (for tests), or -1.
  float volumeOf(VoiceId voice) const;

 private:
  struct Voice {
    float position = 0.0f;  ///< seconds into the clip
    float length = 0.0f;
    float volume = 1.0f;
    bool loop = false;
  };

  std::unordered_map<VoiceId, Voice> voices_;
  std::deque<PlayRecord> record_;
  VoiceId next_ = 1;
};

}  // namespace engine
