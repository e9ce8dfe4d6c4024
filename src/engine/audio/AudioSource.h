#pragma once
// A sound on a scene object: a clip, a volume, a loop flag, mute, and whether it plays when
// switched on (enabled with its object active: at scene start, when its object is shown or
// when the source is enabled). A source that is not active and enabled does not play;
// switching it off stops it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip, float volume = 1.0f, bool loop = false, bool playOnEnable = false);
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  /// A different clip stops what is playing; the same clip changes nothing.
  void setClip(AudioClipPtr clip);
  /// 0..1 (clamped); applies at once to a sound that is playing.
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// Applies to a sound that is playing: unlooping lets it play out its current pass.
  bool loop() const { return loop_; }
  void setLoop(bool loop);
  /// A muted source plays on silently.
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool playOnEnable() const { return playOnEnable_; }
  void setPlayOnEnable(bool play) { playOnEnable_ = play; }

  /// Plays the clip from its start (restarting it if it plays). Without a clip, or while the
  /// source is not active and enabled, nothing plays (a debug line says why).
  void play();
  void stop();
  bool isPlaying() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  float effectiveVolume() const;
  AudioSystem* system() const;

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = false;
  VoiceId voice_ = 0;
};

}  // namespace engine
