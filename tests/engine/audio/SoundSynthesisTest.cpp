/*
 * Checks that recipes turn into samples of the right pitch, loudness and length, and that the
 * sound library hands out clips by name. Some tests build a small recipe and synthesize it
 * directly; others go through the library, which caches clips and puts off making samples until
 * they are asked for. Pitch is measured by counting rising zero crossings, one per cycle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

TEST(SoundSynthesis, EveryReadySoundIsAudibleWithinRangeAndOfItsLength) {
  const auto names = SoundLibrary::names();
  ASSERT_GE(names.size(), 16u);
  for (const auto& name : names) {
    AudioClipPtr clip = SoundLibrary::clip(name);
    ASSERT_TRUE(clip) << name;
    const SoundRecipe& recipe = *SoundLibrary::recipe(name);
    // One sample of slack allows for rounding the duration to whole samples.
    EXPECT_NEAR(static_cast<double>(clip->sampleCount()), SoundSynthesizer::duration(recipe) * 44100.0, 1.0) << name;
    EXPECT_GT(clip->length(), 0.01f) << name;
    EXPECT_GT(clip->rms(), 0.005f) << name << " is all but silent";
    EXPECT_LE(clip->peak(), 1.0f) << name;
    EXPECT_GT(clip->peak(), 0.05f) << name;
  }
  EXPECT_EQ(SoundLibrary::cachedCount(), names.size());
  EXPECT_EQ(SoundLibrary::clip(sounds::kJump), SoundLibrary::clip(sounds::kJump)) << "clips are made once";
}

TEST(SoundSynthesis, ToneHasItsPitchEnvelopeAndLength) {
  SoundRecipe r;
  r.name = "a440";
  Partial p;
  p.frequency = 440.0f;
  p.duration = 0.5f;
  p.amplitude = 0.5f;
  p.envelope = {0.0f, 0.0f, 1.0f, 0.1f};
  r.partials = {p};
  AudioClipPtr clip = SoundSynthesizer::synthesize(r);
  // Duration 0.5 s plus the envelope's last value, a 0.1 s release, makes 0.6 s or 26460 samples.
  ASSERT_EQ(clip->sampleCount(), static_cast<std::size_t>(0.6 * 44100));

  const auto& s = clip->samples();
  int rising = 0;
  // The first 22050 samples are the 0.5 s before the release; 440 cycles a second make 220
  // crossings there.
  for (std::size_t i = 1; i < 22050; ++i) rising += s[i - 1] < 0.0f && s[i] >= 0.0f;
  EXPECT_NEAR(rising, 220, 2) << "440 Hz over half a second";
  EXPECT_NEAR(clip->peak(), 0.5f, 0.01f);
  float tail = 0.0f;
  // The last 40 samples are about 0.9 ms of the 0.1 s release; a straight fall from 0.5 would
  // stand at about 0.0045 there.
  for (std::size_t i = s.size() - 40; i < s.size(); ++i) tail = std::max(tail, std::fabs(s[i]));
  EXPECT_LT(tail, 0.005f) << "the release ends in silence";
}

TEST(SoundSynthesis, SweepsGlideBetweenTheirFrequencies) {
  SoundRecipe r;
  r.name = "sweep";
  Partial p;
  p.frequency = 200.0f;
  p.endFrequency = 800.0f;
  p.duration = 1.0f;
  p.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  r.partials = {p};
  AudioClipPtr clip = SoundSynthesizer::synthesize(r);
  auto crossings = [&](std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += clip->samples()[i - 1] < 0.0f && clip->samples()[i] >= 0.0f;
    return n;
  };
  // A tenth of a second holds 20 cycles at 200 Hz and 80 at 800 Hz. The glide lifts the first
  // count a little and lowers the last.
  EXPECT_NEAR(crossings(0, 4410), 21, 2);          // first 0.1 s: about 200 Hz
  EXPECT_NEAR(crossings(39690, 44100), 78, 3);     // last 0.1 s: about 800 Hz
}

TEST(SoundSynthesis, LoopsKeepTheirExactLengthAndRecipesAreDeterministic) {
  const SoundRecipe* music = SoundLibrary::recipe(sounds::kMusic);
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->loop);
  AudioClipPtr a = SoundSynthesizer::synthesize(*music);
  AudioClipPtr b = SoundSynthesizer::synthesize(*music);
  EXPECT_EQ(a->sampleCount(), static_cast<std::size_t>(std::lround(music->length * 44100)));
  // Every sample must match exactly, so any noise in the recipe has to come out the same on each
  // run.
  EXPECT_EQ(a->samples(), b->samples());

  // The tail of the last bar wraps onto the start: the first samples are not silent.
  float head = 0.0f;
  for (std::size_t i = 0; i < 200; ++i) head = std::max(head, std::fabs(a->samples()[i]));
  EXPECT_GT(head, 0.0f);
}

TEST(SoundSynthesis, UnknownNameGivesNoClipAndAddedRecipesReplaceTheCache) {
  EXPECT_EQ(SoundLibrary::clip("no such sound"), nullptr);
  SoundRecipe r;
  r.name = sounds::kClick;
  Partial p;
  p.duration = 1.0f;
  r.partials = {p};
  // Holding the old clip keeps its memory in use, so the new clip cannot land at the same address
  // and compare equal.
  AudioClipPtr before = SoundLibrary::clip(sounds::kClick);
  SoundLibrary::add(r);
  AudioClipPtr after = SoundLibrary::clip(sounds::kClick);
  EXPECT_NE(before, after);
  EXPECT_GT(after->length(), 1.0f);
}

// Headless, sounds play on the null device, which needs their lengths but never their samples.
TEST(SoundSynthesis, ASilentRunSynthesizesNothingYetKnowsEveryLength) {
  engine::Engine engine;
  AudioClipPtr music = SoundLibrary::clip(sounds::kMusic);
  auto& source = engine.createObject("Canvas").addComponent<AudioSource>(music, 0.45f, true, true);
  for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60.0);
  EXPECT_TRUE(source.isPlaying());
  // Must come before samples() is called below, as that call makes them.
  EXPECT_FALSE(music->ready()) << "nothing asked for its samples";
  EXPECT_EQ(music->sampleCount(), SoundSynthesizer::sampleCount(*SoundLibrary::recipe(sounds::kMusic)));
  EXPECT_EQ(music->samples().size(), music->sampleCount()) << "made when asked, of the length told";
  EXPECT_EQ(music->samples(), SoundSynthesizer::synthesize(*SoundLibrary::recipe(sounds::kMusic))->samples());
}
