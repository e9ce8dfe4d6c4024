/*
 * Stands in for a sound device by moving voices along a clock and logging each start. Time passes
 * only through update, which ends voices that do not loop and wraps the others. The log is
 * separate from the live voices, so an entry outlasts its voice until the limit pushes it out.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

VoiceId NullAudioDevice::start(const PlayRequest& request) {
  if (!request.clip) return 0;
  record_.push_back({request.frame, request.objectName, request.clip->name(), request.volume, request.loop});
  if (record_.size() > kRecordLimit) record_.pop_front();
  VoiceId id = next_++;
  voices_[id] = {0.0f, request.clip->length(), request.volume, request.loop};
  return id;
}

void NullAudioDevice::stop(VoiceId voice) { voices_.erase(voice); }

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::setLoop(VoiceId voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool NullAudioDevice::isPlaying(VoiceId voice) const { return voices_.contains(voice); }

float NullAudioDevice::volumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1.0f : it->second.volume;
}

void NullAudioDevice::update(float realSeconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.position += realSeconds;
    if (v.position >= v.length) {
      if (!v.loop) {
        it = voices_.erase(it);
        continue;
      }
      // A long step may cover several passes: 2.5 seconds into a 1-second clip leaves 0.5. Zero
      // length is kept away from fmod, which would return NaN.
      v.position = v.length > 0.0f ? std::fmod(v.position, v.length) : 0.0f;
    }
    ++it;
  }
}

}  // namespace engine
