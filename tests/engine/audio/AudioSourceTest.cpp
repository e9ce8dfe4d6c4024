/*
 * Tests how a source's play, stop, enable, loop and volume calls show up in the audio system, with
 * no sound card involved. Each test builds an object through the fixture, adds a source with a
 * generated clip, and steps game time with frames(n) at 60 frames a second. Results are read from
 * three places: the source's own state, the system's play log and playing count, and the null
 * device's per-voice volume.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// A clip of `seconds` of a quiet constant tone.
AudioClipPtr clipOf(const char* name, float seconds) {
  // The sample count is seconds times 44100, cut to a whole number: 0.25 s gives 11025 samples.
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  AudioSystem& audio = engine.system<AudioSystem>();
  // The cast holds only while the null device is the one in use; a test that switched devices must
  // not call this.
  NullAudioDevice& null() { return static_cast<NullAudioDevice&>(audio.device()); }
};

}  // namespace

TEST_F(AudioSourceTest, NullDeviceRecordsWhatPlayedAndEndsItOnTime) {
  GameObject& hero = object("CHARACTER");
  auto& jump = hero.addComponent<AudioSource>(clipOf("jump", 0.25f), 0.8f);
  frames(3);
  jump.play();
  ASSERT_EQ(audio.playLog().size(), 1u);
  const PlayRecord& r = audio.playLog().front();
  EXPECT_EQ(r.frame, engine.time().frameCount);
  EXPECT_EQ(r.object, "CHARACTER");
  EXPECT_EQ(r.clip, "jump");
  EXPECT_FLOAT_EQ(r.volume, 0.8f);
  EXPECT_FALSE(r.loop);
  EXPECT_TRUE(jump.isPlaying());

  // The 0.25 s clip lasts 15 frames, so 12 frames fall inside it and 16 fall past it.
  frames(12);  // 0.2 s
  EXPECT_TRUE(jump.isPlaying());
  frames(4);   // 0.27 s
  EXPECT_FALSE(jump.isPlaying());

  audio.clearPlayLog();
  EXPECT_TRUE(audio.playLog().empty());
}

TEST_F(AudioSourceTest, StopAndLoop) {
  GameObject& hud = object("Canvas");
  auto& music = hud.addComponent<AudioSource>(clipOf("music", 0.5f), 1.0f, /*loop=*/true);
  music.play();
  frames(90);  // three passes
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(audio.playLog().back().loop);
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(audio.playingCount(), 0);

  // Unlooping a playing loop lets it finish the pass it is in (pause: the music plays out).
  music.play();
  // Passes end at frames 30 and 60. Unlooped at 40, the music still plays at 55 and has ended by
  // 65.
  frames(40);  // 0.67 s: a third into the second pass
  music.setLoop(false);
  frames(15);
  EXPECT_TRUE(music.isPlaying());
  frames(10);  // past 1.0 s
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, ASourceThatIsSwitchedOffDoesNotPlayAndSwitchingOffStopsIt) {
  GameObject& hazard = object("airHurt");
  auto& buzz = hazard.addComponent<AudioSource>(clipOf("buzz", 1.0f), 1.0f, true);
  buzz.setEnabled(false);
  // A play on a disabled source is refused outright and leaves no entry in the log.
  buzz.play();
  EXPECT_FALSE(buzz.isPlaying());
  EXPECT_TRUE(audio.playLog().empty());

  buzz.setEnabled(true);
  buzz.play();
  EXPECT_TRUE(buzz.isPlaying());
  hazard.setActive(false);
  EXPECT_FALSE(buzz.isPlaying());
  hazard.setActive(true);
  EXPECT_FALSE(buzz.isPlaying()) << "showing the object again does not resume it";

  engine.destroy(hazard);
  frames(1);
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnEnablePlaysEachTimeTheSourceIsSwitchedOn) {
  GameObject& menu = object("menu");
  auto& music = menu.addComponent<AudioSource>(clipOf("menumusic", 2.0f), 1.0f, true, /*playOnEnable=*/true);
  EXPECT_TRUE(music.isPlaying()) << "added to a live object: plays at once";
  music.setEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  music.setEnabled(true);
  EXPECT_TRUE(music.isPlaying());
  // One entry from adding the source, one from enabling it again.
  EXPECT_EQ(audio.playLog().size(), 2u);

  GameObject& hidden = object("rain");
  // Hidden before the source is added; on an active object playOnEnable would start it at once.
  hidden.setActive(false);
  auto& rain = hidden.addComponent<AudioSource>(clipOf("rain", 2.0f), 0.4f, true, true);
  EXPECT_FALSE(rain.isPlaying());
  hidden.setActive(true);
  EXPECT_TRUE(rain.isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterReachThePlayingVoice) {
  GameObject& o = object("loader");
  auto& music = o.addComponent<AudioSource>(clipOf("music", 2.0f), 1.0f, true);
  music.play();
  VoiceId voice = 1;  // the null device numbers voices from 1
  music.setVolume(0.5f);
  EXPECT_FLOAT_EQ(null().volumeOf(voice), 0.5f);
  audio.setMasterVolume(0.5f);
  // Source 0.5 times master 0.5 gives 0.25 on the voice already playing.
  EXPECT_FLOAT_EQ(null().volumeOf(voice), 0.25f);
  music.setMute(true);
  EXPECT_FLOAT_EQ(null().volumeOf(voice), 0.0f);
  EXPECT_TRUE(music.isPlaying()) << "muted, it plays on silently";
  // A volume above the range is clamped to 1.0, and volume() reports the source's own setting,
  // untouched by mute or the 0.5 master.
  music.setVolume(7.0f);
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
}

TEST_F(AudioSourceTest, ADifferentClipStopsThePlayingOneTheSameClipDoesNot) {
  GameObject& o = object("CHARACTER");
  auto step = clipOf("step", 0.5f);
  auto& source = o.addComponent<AudioSource>(step);
  source.play();
  source.setClip(step);
  EXPECT_TRUE(source.isPlaying());
  source.setClip(clipOf("stepbase", 0.5f));
  EXPECT_FALSE(source.isPlaying());
}
