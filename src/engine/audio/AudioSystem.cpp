/*
 * Connects audio sources to whichever device is current and tracks which voice belongs to which
 * source. A source's play() comes here, the device hands back a voice id, and playing_ maps that
 * id to a reference that turns empty once the source is gone. The same id sits in the source's
 * voice_, so code that drops a voice has to keep both sides in step. Each frame first takes over a
 * mixer opened in the background, then advances the device, then clears out ended voices.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <chrono>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// device_ is still null here; switchDevice() touches the old device only for entries in playing_,
// and there are none yet.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine) { switchDevice(std::make_unique<NullAudioDevice>()); }

AudioSystem::~AudioSystem() {
  if (opening_.valid()) opening_.get();  // a device opened meanwhile closes again
  // Sources may outlive the system, so none is left holding a voice id.
  for (auto& [voice, source] : playing_)
    if (AudioSource* s = source.get()) s->voice_ = 0;
}

bool AudioSystem::useMixerDevice() {
  std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::open();
  if (!mixer) return false;
  prepareLibrary(*mixer);
  switchDevice(std::move(mixer));
  return true;
}

// Every ready-made sound is synthesized off the main thread from now on, so that it plays at once
// when it is first wanted; one wanted sooner goes first.
void AudioSystem::prepareLibrary(MixerAudioDevice& mixer) {
  for (const auto& name : SoundLibrary::names()) mixer.prepare(SoundLibrary::clip(name));
}

void AudioSystem::openMixerDeviceInBackground() {
  // One opening at a time: a second call while one is pending does nothing.
  if (opening_.valid()) return;
  opening_ = std::async(std::launch::async, [] {
    std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::open();
    SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread SDL did not start
    return mixer;
  });
}

void AudioSystem::takeOverOpenedDevice() {
  // get() also empties the future, so openingMixerDevice() turns false even if opening failed and
  // the null device stays.
  std::unique_ptr<MixerAudioDevice> mixer = opening_.get();
  if (!mixer) return;
  prepareLibrary(*mixer);
  // Collected before the switch, because switchDevice() clears playing_ and resets each source's
  // voice_.
  std::vector<AudioSource*> carried;
  for (auto& [voice, source] : playing_)
    if (AudioSource* s = source.get(); s && device_->isPlaying(voice)) carried.push_back(s);
  switchDevice(std::move(mixer));
  for (AudioSource* s : carried) s->voice_ = play(*s);
}

void AudioSystem::useNullDevice() {
  if (opening_.valid()) opening_.get();  // a device opened meanwhile closes again
  switchDevice(std::make_unique<NullAudioDevice>());
}

void AudioSystem::switchDevice(std::unique_ptr<AudioDevice> device) {
  // Voice ids belong to the device that issued them, so they are stopped on the old one before it
  // is replaced.
  for (auto& [voice, source] : playing_) {
    device_->stop(voice);
    if (AudioSource* s = source.get()) s->voice_ = 0;
  }
  playing_.clear();
  device_ = std::move(device);
  // Null on any other device, which is how playLog() and clearPlayLog() know there is no record.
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
  // Sounds already playing are rescaled at once: a source at 0.8 under a master of 0.5 plays at
  // 0.4.
  masterVolume_ = clamp01(volume);
  for (auto& [voice, source] : playing_)
    if (AudioSource* s = source.get()) device_->setVolume(voice, deviceVolume(*s));
}

float AudioSystem::deviceVolume(const AudioSource& source) const { return source.effectiveVolume() * masterVolume_; }

void AudioSystem::frameBegin(Engine& engine) {
  // A zero wait only polls, so a device still opening never holds up the frame.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    takeOverOpenedDevice();
  // Runs before the sweep below, so voices that end in this update are dropped in the same frame.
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
  // A source has at most one voice; playing again cuts off the earlier one.
  if (source.voice_ != 0) stop(source.voice_);
  PlayRequest request{source.clip(), deviceVolume(source), source.loop(), engine_.time().frameCount,
                      source.gameObject().name()};
  VoiceId voice = device_->start(request);
  // A failed start is not tracked; the 0 returned becomes the source's voice_.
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
