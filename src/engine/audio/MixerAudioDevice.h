#pragma once
// The desktop device: SDL_mixer. Each clip is converted once to the device's format and kept
// as a chunk; each playing voice takes a mixer channel (more are allocated when all are busy).
// Every voice plays as an endless loop, and a per-channel effect counts the frames played and
// silences the voice at the end of its pass when it is not (or no longer) set to loop, so the
// loop flag can change while a sound plays; the main thread then frees the channel.
//
// Clips whose samples are not made yet (synthesized on demand) are made and converted on a
// worker thread, never on the main thread: a voice of such a clip waits, counted as playing,
// and starts from its beginning once its chunk is ready (the music starts when it is made).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/WorkerThread.h"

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
  int playingCount() const override { return static_cast<int>(voices_.size() + waiting_.size()); }

  int channelCount() const { return static_cast<int>(channels_.size()); }
  /// Makes the clip's chunk on the worker thread, after the chunks already asked for, so that
  /// it plays at once when it is wanted.
  void prepare(const AudioClipPtr& clip);
  /// Waits until every chunk asked for so far is made (tests).
  void waitForPrepared();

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

  /// A voice asked for before its clip's chunk was made.
  struct Waiting {
    AudioClipPtr clip;
    float volume;
    bool loop;
  };

  MixerAudioDevice(int frequency, std::uint16_t format, int channels);
  /// The clip's chunk; null while it is still being made (`pending`) or when SDL cannot take it.
  Mix_Chunk* chunkFor(const AudioClipPtr& clip, bool& pending);
  /// The clip's samples in the device format, or empty (and an error line) when SDL cannot.
  std::vector<std::uint8_t> convert(const AudioClip& clip) const;
  void makeOnWorker(const AudioClipPtr& clip, bool first);
  Mix_Chunk* adopt(const AudioClipPtr& clip, std::vector<std::uint8_t> data);
  bool startOnChannel(VoiceId id, Mix_Chunk* chunk, const std::string& clipName, float volume, bool loop);
  void startWaiting();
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
  std::unordered_map<VoiceId, Waiting> waiting_;
  VoiceId next_ = 1;

  // Shared with the worker thread.
  std::mutex madeMutex_;
  std::unordered_map<const AudioClip*, std::vector<std::uint8_t>> made_;  ///< converted, not yet adopted
  /// Main thread: clips handed to the worker and not yet adopted (held alive meanwhile), and
  /// whether a voice waits for one (its job then went to the front of the queue).
  struct Asked {
    AudioClipPtr clip;
    bool urgent = false;
    /// Set by the first of the clip's jobs to run; a later one has nothing left to do.
    std::shared_ptr<std::atomic<bool>> begun;
  };
  std::unordered_map<const AudioClip*, Asked> asked_;
  std::unique_ptr<WorkerThread> worker_;
};

}  // namespace engine
