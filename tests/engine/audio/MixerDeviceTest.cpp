#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

AudioClipPtr clipOf(const char* name, float seconds) {
  return std::make_shared<const AudioClip>(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.2f));
}

class MixerDeviceTest : public testing_support::EngineTest {
 protected:
  AudioSystem& audio = engine.system<AudioSystem>();

  /// Runs frames in real time until `done` holds or a generous limit passes.
  bool runUntil(const std::function<bool()>& done) {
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
  auto& blip = o.addComponent<AudioSource>(clipOf("blip", 0.05f));
  blip.play();
  EXPECT_TRUE(blip.isPlaying());
  EXPECT_TRUE(runUntil([&] { return !blip.isPlaying(); })) << "a one-shot ends by itself";

  auto& music = o.addComponent<AudioSource>(clipOf("music", 0.1f), 1.0f, /*loop=*/true);
  music.play();
  frames(1, 0.01);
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
