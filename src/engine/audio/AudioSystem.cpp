#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) { switchDevice(std::make_unique<NullAudioDevice>()); }

AudioSystem::~AudioSystem() {
  for (auto& [voice, source] : playing_)
    if (AudioSource* s = source.get()) s->voice_ = 0;
}

bool AudioSystem::useMixerDevice() {
  std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::open();
  if (!mixer) return false;
  switchDevice(std::move(mixer));
  return true;
}

void AudioSystem::useNullDevice() { switchDevice(std::make_unique<NullAudioDevice>()); }

void AudioSystem::switchDevice(std::unique_ptr<AudioDevice> device) {
  for (auto& [voice, source] : playing_) {
    device_->stop(voice);
    if (AudioSource* s = source.get()) s->voice_ = 0;
  }
  playing_.clear();
  device_ = std::move(device);
  null_ = dynamic_cast<NullAudioDevice*>(device_.get());
}

const std::deque<PlayRecord>& AudioSystem::playLog() const {
  static const std::deque<PlayRecord> none;
  return null_ ? null_->record() : none;
}

void AudioSystem::clearPlayLog() {
  if (null_) null_->clearRecord();
}

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = clamp01(volume);
  for (auto& [voice, source] : playing_)
    if (AudioSource* s = source.get()) device_->setVolume(voice, deviceVolume(*s));
}

float AudioSystem::deviceVolume(const AudioSource& source) const { return source.effectiveVolume() * masterVolume_; }

void AudioSystem::frameBegin(Engine& engine) {
  device_->update(engine.time().unscaledDeltaTime);
  std::erase_if(playing_, [&](auto& entry) {
    auto& [voice, source] = entry;
    if (device_->isPlaying(voice) && source) return false;
    if (!source) device_->stop(voice);  // its source is gone: silence it
    else if (source->voice_ == voice) source->voice_ = 0;
    return true;
  });
}

VoiceId AudioSystem::play(AudioSource& source) {
  if (source.voice_ != 0) stop(source.voice_);
  PlayRequest request{source.clip(), deviceVolume(source), source.loop(), engine_.time().frameCount,
                      source.gameObject().name()};
  VoiceId voice = device_->start(request);
  if (voice != 0) playing_[voice] = Ref<AudioSource>(source);
  return voice;
}

void AudioSystem::stop(VoiceId voice) {
  device_->stop(voice);
  playing_.erase(voice);
}

void AudioSystem::refreshVolume(AudioSource& source) {
  if (source.voice_ != 0) device_->setVolume(source.voice_, deviceVolume(source));
}

void AudioSystem::setLoop(VoiceId voice, bool loop) { device_->setLoop(voice, loop); }

bool AudioSystem::isPlaying(VoiceId voice) const { return device_->isPlaying(voice); }

}  // namespace engine
