#pragma once
// The desktop device: SDL_mixer. Each clip is converted once to the device's format and kept
// as a chunk; each playing voice takes a mixer channel (more are allocated when all are busy).
// Every voice plays as an endless loop, and a per-channel effect counts the frames played and
// silences the voice at the end of its pass when it is not (or no longer) set to loop, so the
// loop flag can change while a sound plays; the main thread then frees the channel.
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice final : public AudioDevice {
 public:
  /// Opens the audio device; null (with a log line saying why) when there is none.
  static std::unique_ptr<MixerAudioDevice> open();
  ~MixerAudioDevice() override;

  const char* name() const override { return "SDL_mixer"; }
  VoiceId start(const PlayRequest& request) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setLoop(VoiceId voice, bool loop) override;
  bool isPlaying(VoiceId voice) const override;
  void update(float realSeconds) override;
  int playingCount() const override { return static_cast<int>(voices_.size()); }

  int channelCount() const { return static_cast<int>(channels_.size()); }

  /// Shared with the mixer thread, one per channel.
  struct ChannelState {
    std::atomic<bool> loop{false};
    std::atomic<bool> finished{false};
    std::int64_t framesPlayed = 0;  ///< mixer thread only
    std::int64_t passFrames = 1;
    int bytesPerFrame = 4;
    int silence = 0;  ///< the byte value of silence in the device format
  };

 private:
  struct Chunk {
    std::vector<std::uint8_t> data;
    Mix_Chunk* chunk = nullptr;
    AudioClipPtr clip;  ///< keeps the clip alive while its chunk is cached
  };

  MixerAudioDevice(int frequency, std::uint16_t format, int channels);
  Mix_Chunk* chunkFor(const AudioClipPtr& clip);
  int freeChannel();
  void release(int channel);

  int frequency_;
  std::uint16_t format_;
  int outputChannels_;
  int bytesPerFrame_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::vector<std::unique_ptr<ChannelState>> channels_;
  std::vector<VoiceId> channelVoice_;          ///< channel -> voice (0: free)
  std::unordered_map<VoiceId, int> voices_;    ///< voice -> channel
  VoiceId next_ = 1;
};

}  // namespace engine
