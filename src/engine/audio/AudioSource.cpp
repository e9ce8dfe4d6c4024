/*
 * Keeps a source's settings and the id of its one voice, and leaves the playing to the audio
 * system. A voice id of 0 means there is nothing to control; the audio system resets it too, when
 * a voice ends or the device changes. The volume, mute and loop setters store their value first
 * and reach the device only if there is a voice, so a change made in silence counts from the next
 * play().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(AudioClipPtr clip, float volume, bool loop, bool playOnEnable)
    : clip_(std::move(clip)), volume_(clamp01(volume)), loop_(loop), playOnEnable_(playOnEnable) {}

AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::system() const { return engine().findSystem<AudioSystem>(); }

// Muting leaves volume_ untouched, so unmuting brings the old level back.
float AudioSource::effectiveVolume() const { return mute_ ? 0.0f : volume_; }

void AudioSource::setClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  // Ends the old clip's voice before the swap; the new clip stays silent until play() is called.
  stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = clamp01(volume);
  if (AudioSystem* s = voice_ ? system() : nullptr) s->refreshVolume(*this);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (AudioSystem* s = voice_ ? system() : nullptr) s->refreshVolume(*this);
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* s = voice_ ? system() : nullptr) s->setLoop(voice_, loop);
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    Log::debug("audio source on '" + gameObject().name() + "' is switched off: not played");
    return;
  }
  if (!clip_) {
    Log::debug("audio source on '" + gameObject().name() + "' has no clip: not played");
    return;
  }
  voice_ = engine().system<AudioSystem>().play(*this);
}

void AudioSource::stop() {
  if (voice_ == 0) return;
  if (AudioSystem* s = system()) s->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  if (voice_ == 0) return false;
  AudioSystem* s = system();
  // A voice that has ended keeps its id here until the next frameBegin(), so a nonzero id alone
  // proves nothing.
  return s && s->isPlaying(voice_);
}

void AudioSource::onEnable() {
  if (playOnEnable_) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
