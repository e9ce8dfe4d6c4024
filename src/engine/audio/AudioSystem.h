#pragma once
// The audio service: owns the device and the voices of audio sources. Headless and in tests it
// uses the null device, which records every sound started (playLog); the desktop host calls
// useMixerDevice() to hear them. Sounds play on real time: pausing the game (time scale 0) does
// not pause them; the game decides what to stop.
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class Engine;
class MixerAudioDevice;

class AudioSystem final : public System {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  /// Switches to the SDL_mixer device and has it make every ready-made sound in the background.
  /// False, with a log line, when no audio device can be opened; the game then goes on with
  /// the null device, silent.
  bool useMixerDevice();
  /// The same, with the device opened on a thread of its own (opening one can take a tenth of a
  /// second): the null device plays on until it is open, and at the start of the first frame
  /// after that the mixer takes over, starting again from their beginning the sounds still
  /// playing then. Without an audio device the game goes on silent, as above.
  void openMixerDeviceInBackground();
  /// Whether a device opened in the background is not taken over yet.
  bool openingMixerDevice() const { return opening_.valid(); }
  /// Switches to a fresh null device (stopping whatever played), closing the mixer device; one
  /// being opened in the background is waited for and closed. A host calls it before SDL quits.
  void useNullDevice();
  AudioDevice& device() { return *device_; }
  const char* deviceName() const { return device_->name(); }

  /// What the null device has started, oldest first; empty on the mixer device.
  const std::deque<PlayRecord>& playLog() const;
  void clearPlayLog();

  /// Multiplies every source's volume (0..1).
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume);

  int playingCount() const { return device_->playingCount(); }

  void frameBegin(Engine& engine) override;

  // Used by AudioSource.
  VoiceId play(AudioSource& source);
  void stop(VoiceId voice);
  void refreshVolume(AudioSource& source);
  void setLoop(VoiceId voice, bool loop);
  bool isPlaying(VoiceId voice) const;

 private:
  void switchDevice(std::unique_ptr<AudioDevice> device);
  void takeOverOpenedDevice();
  static void prepareLibrary(MixerAudioDevice& mixer);
  float deviceVolume(const AudioSource& source) const;

  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  NullAudioDevice* null_ = nullptr;
  float masterVolume_ = 1.0f;
  std::unordered_map<VoiceId, Ref<AudioSource>> playing_;
  std::future<std::unique_ptr<MixerAudioDevice>> opening_;
};

}  // namespace engine
