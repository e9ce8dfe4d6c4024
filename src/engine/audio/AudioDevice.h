#pragma once
// Where sound goes: the SDL_mixer device on the desktop, the null device headless and in
// tests. The audio system talks to one device; voices are its playing sounds.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  ///< 0: no voice

struct PlayRequest {
  AudioClipPtr clip;
  float volume = 1.0f;  ///< 0..1, mute and master volume applied
  bool loop = false;
  std::int64_t frame = 0;  ///< the engine frame it was asked in
  std::string objectName;  ///< the source's object, for the null device's record
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual const char* name() const = 0;
  /// Starts a voice; 0 if it could not be started.
  virtual VoiceId start(const PlayRequest& request) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  /// A looping voice set not to loop plays out its current pass and stops; a voice set to loop
  /// goes on from its end to its start.
  virtual void setLoop(VoiceId voice, bool loop) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  /// Once per frame with the frame's real seconds: ends finished voices.
  virtual void update(float realSeconds) = 0;
  virtual int playingCount() const = 0;
};

}  // namespace engine
