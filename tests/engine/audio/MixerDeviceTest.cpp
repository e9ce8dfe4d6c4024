/*
 * Runs sources against the SDL_mixer device in real time, using SDL's dummy driver, and checks
 * that the game carries on with the null device when no driver can be opened. Each test picks the
 * driver through SDL_AUDIODRIVER before it asks for the device, either directly or in the
 * background. Since the mixer follows the wall clock, tests sleep and step frames together, and
 * poll for an end instead of counting frames. Clips with a held maker let a test control when
 * samples become available.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioDevice.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

AudioClipPtr clipOf(const char* name, float seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.2f));
}

/// A clip made on demand whose maker holds until `release` is set, and notes the thread it ran on.
struct HeldClip {
  // Atomic because the test's thread sets it while the maker polls it from another.
  std::atomic<bool> release{false};
  std::atomic<bool> ranOnMainThread{false};
  std::thread::id mainThread = std::this_thread::get_id();
  AudioClipPtr clip;

  HeldClip(const char* name, float seconds) {
    const auto count = static_cast<std::size_t>(seconds * 44100);
    // The sample count is passed up front, so it is known before the maker has run.
    clip = std::make_shared<const AudioClip>(name, count, [this, count] {
      // The maker must not run on the test's own thread: that thread sets release later, so the
      // wait below would never end.
      ranOnMainThread = std::this_thread::get_id() == mainThread;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::vector<float>(count, 0.2f);
    });
  }
  ~HeldClip() { release = true; }  // a test that failed early leaves no maker held
};

class MixerDeviceTest : public testing_support::EngineTest {
 protected:
  AudioSystem& audio = engine.system<AudioSystem>();

  /// Runs frames in real time until `done` holds or a generous limit passes.
  bool runUntil(const std::function<bool()>& done) {
    // Up to 300 rounds of 10 ms, at least 3 s in all, each advancing game time by the same 10 ms.
    // done() is asked again after the loop, so a condition met in the last round still counts.
    for (int i = 0; i < 300 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      frames(1, 0.01);
    }
    return done();
  }
};

}  // namespace

TEST_F(MixerDeviceTest, WithoutAnAudioDeviceTheGameGoesOnSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Capturing starts before the device is tried, or the message would be missed.
  testing_support::LogCapture capture;
  EXPECT_FALSE(audio.useMixerDevice());
  EXPECT_STREQ(audio.deviceName(), "null");
  bool told = false;
  for (const auto& line : capture.lines()) told |= line.find("the game runs silent") != std::string::npos;
  EXPECT_TRUE(told);

  auto& source = object("menu").addComponent<AudioSource>(clipOf("click", 0.1f));
  source.play();
  EXPECT_EQ(audio.playLog().size(), 1u);
}

// SDL's dummy driver consumes sound in real time without a sound card, so the mixer's own
// channel handling runs for real.
TEST_F(MixerDeviceTest, MixerPlaysLoopsAndLetsAnUnloopedVoiceEndAtItsPass) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!audio.useMixerDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  ASSERT_STREQ(audio.deviceName(), "SDL_mixer");

  GameObject& o = object("hud");
  // Long enough that a busy machine cannot let it play out between the two lines below.
  auto& blip = o.addComponent<AudioSource>(clipOf("blip", 0.4f));
  blip.play();
  EXPECT_TRUE(blip.isPlaying());
  EXPECT_TRUE(runUntil([&] { return !blip.isPlaying(); })) << "a one-shot ends by itself";

  auto& music = o.addComponent<AudioSource>(clipOf("music", 0.1f), 1.0f, /*loop=*/true);
  music.play();
  frames(1, 0.01);
  // 300 ms covers three passes of the 0.1 s clip; the frame after it gives the system a chance to
  // notice a voice that had ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  frames(1, 0.01);
  EXPECT_TRUE(music.isPlaying()) << "a loop goes on past its length";
  music.setLoop(false);
  EXPECT_TRUE(runUntil([&] { return !music.isPlaying(); })) << "unlooped, it plays out and stops";

  music.setLoop(true);
  music.play();
  music.stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(MixerDeviceTest, AVoiceOfAClipNotYetMadeWaitsPlayingAndStartsWhenItIsMadeOffTheMainThread) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!audio.useMixerDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  GameObject& o = object("hud");
  HeldClip held("music", 0.05f);
  auto& music = o.addComponent<AudioSource>(held.clip);
  music.play();
  frames(1, 0.01);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  frames(1, 0.01);
  EXPECT_TRUE(music.isPlaying()) << "it waits for its samples, three times as long as it lasts";
  EXPECT_FALSE(held.clip->ready());

  held.release = true;
  EXPECT_TRUE(runUntil([&] { return !music.isPlaying(); })) << "once made, it plays its pass and ends";
  EXPECT_TRUE(held.clip->ready());
  // The flag also starts out false, so this means something only because ready() above shows the
  // maker ran.
  EXPECT_FALSE(held.ranOnMainThread);

  HeldClip dropped("jingle", 0.05f);
  auto& jingle = o.addComponent<AudioSource>(dropped.clip, 1.0f, /*loop=*/true);
  jingle.play();
  jingle.stop();
  EXPECT_FALSE(jingle.isPlaying()) << "a waiting voice can be stopped";
  // Release comes before the wait, since the maker cannot return until it is set.
  dropped.release = true;
  static_cast<MixerAudioDevice&>(audio.device()).waitForPrepared();
  frames(1, 0.01);
  EXPECT_FALSE(jingle.isPlaying()) << "and does not start once made";
  EXPECT_EQ(audio.playingCount(), 0);
}

TEST_F(MixerDeviceTest, ADeviceOpenedInTheBackgroundTakesOverTheSoundsPlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  GameObject& o = object("menu");
  auto& music = o.addComponent<AudioSource>(clipOf("menumusic", 0.5f), 1.0f, /*loop=*/true);
  audio.openMixerDeviceInBackground();
  music.play();
  EXPECT_TRUE(runUntil([&] { return !audio.openingMixerDevice(); }));
  // Compared as a std::string, since != on two C strings would compare addresses.
  if (std::string(audio.deviceName()) != "SDL_mixer") GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_TRUE(music.isPlaying()) << "the loop carries on on the mixer";
  // Exactly one voice: the loop moved over and is not counted twice.
  EXPECT_EQ(audio.playingCount(), 1);
  audio.useNullDevice();
  EXPECT_STREQ(audio.deviceName(), "null");
}

TEST_F(MixerDeviceTest, WithoutAnAudioDeviceOpeningInTheBackgroundLeavesTheGameSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  audio.openMixerDeviceInBackground();
  // A failed opening must also clear the opening state, or this poll would run out its limit and
  // fail.
  EXPECT_TRUE(runUntil([&] { return !audio.openingMixerDevice(); }));
  EXPECT_STREQ(audio.deviceName(), "null");
  auto& click = object("menu").addComponent<AudioSource>(clipOf("click", 0.1f));
  click.play();
  EXPECT_EQ(audio.playLog().size(), 1u);
}
