// The hazards' sounds: the contact sound maker's alternating recordings and its dust bursts,
// the wood cutter, the punch and the rain, with sound effects off and hazards silenced.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "content/hazards/HazardSounds.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/hazards/airhurtscript.h"
#include "game/hazards/collisionDetect.h"
#include "game/hazards/playpunch.h"
#include "game/hazards/rainDelaySet.h"
#include "game/hazards/woodCutterSoundDelay.h"
#include "game/hud/HudHooks.h"
#include "game/state/playerinfo.h"

namespace hazards_test {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Vec2;
using testing_support::ScopedScriptedRandom;

// Builds small sound-making objects out of short synthetic clips, advances the engine frame by
// frame, and judges the outcome from the audio system's play log or from whether a source is
// enabled. Queued random draws decide which contact sounds are heard, so they must be pushed in
// the order the code under test consumes them. The sound-effects setting, the two deactivate flags
// and the HUD hooks are static and outlive a test's engine, so the fixture or the tests reset
// them.
engine::AudioClipPtr clipNamed(const std::string& name, float seconds = 0.1f) {
  return std::make_shared<engine::AudioClip>(name, std::vector<float>(static_cast<std::size_t>(44100 * seconds), 0.1f));
}

// Does not loop and has a zero emission rate, so a copy is a plain holder of particle settings;
// the tests read how those settings were tuned and when the copy disappears.
engine::TemplatePtr burstTemplate(const std::string& name) {
  return engine::makeTemplate(name, [](GameObject& root) {
    engine::ParticleSettings s;
    s.looping = false;
    s.rateOverTime = 0.0f;
    root.addComponent<engine::ParticleSystem>(s);
  });
}

class HazardSoundTest : public HazardTest {
 protected:
  // One test switches effects off, and the setting is static, so it is put back on before each
  // test builds its objects.
  HazardSoundTest() { playerinfo::data.efx = true; }
  ~HazardSoundTest() override {
    // The rain test silences hazards and never releases them. Clearing both flags here keeps that
    // from muting a later test.
    airhurtscript::deactivate = false;
    woodCutterSoundDelay::deactivate = false;
  }

  /// A contact sound maker with the four recordings "wood0", "wood1", "ground2", "ground3".
  collisionDetect& contactSounds(GameObject& holder) {
    // The order matters because recordings are chosen by position: the first pair serves wood
    // breaks, the second ground hits. They are added before the sound maker, so they are present
    // when it starts.
    for (const char* name : {"wood0", "wood1", "ground2", "ground3"}) holder.addComponent<AudioSource>(clipNamed(name));
    auto& sounds = holder.addComponent<collisionDetect>();
    // A queued draw of 0 picks burstA and a draw of 1 picks burstB.
    sounds.obj = {burstTemplate("burstA"), burstTemplate("burstB")};
    return sounds;
  }

  // Clip names in the order they were played, so comparing the whole list also catches a sound
  // that should have stayed silent.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (const auto& r : engine.system<engine::AudioSystem>().playLog()) out.push_back(r.clip);
    return out;
  }
  int playedCount(const std::string& clip) {
    int n = 0;
    for (const std::string& c : played()) n += c == clip;
    return n;
  }

  GameObject& woodCutter() {
    GameObject& o = object("woodCutter");
    for (const char* name : {"saw", "chop"}) {
      // Looping, switched off, and set to play on enabling: when the script enables the source,
      // the log gains one entry, and further loops add none.
      auto& s = o.addComponent<AudioSource>(clipNamed(name, 1.0f), 1.0f, true);
      s.setEnabled(false);
      s.setPlayOnEnable(true);
    }
    o.addComponent<woodCutterSoundDelay>();
    return o;
  }
  GameObject& rain() {
    GameObject& o = object("rain");
    for (const char* name : {"rain1", "rain2"}) {
      auto& s = o.addComponent<AudioSource>(clipNamed(name, 1.0f), 1.0f, true);
      s.setEnabled(false);
      s.setPlayOnEnable(true);
    }
    o.addComponent<rainDelaySet>();
    return o;
  }
  // The index follows the order of adding: 0 is "saw" or "rain1", 1 is "chop" or "rain2".
  static bool on(GameObject& o, std::size_t index) { return o.getComponents<AudioSource>()[index]->enabled(); }
};

TEST_F(HazardSoundTest, WoodBreaksAlternateFromTheSecondRecordingAndASkippedDrawDoesNotFlip) {
  ScopedScriptedRandom random;
  auto& sounds = contactSounds(object("collisionDetect"));
  frames(1);
  // A draw of 31 or more sounds. Here 31 gives wood1, 30 nothing, 99 wood0, 0 nothing and 50
  // wood1. If a skipped draw also flipped the turn, 99 would give wood1 again.
  random->pushInts({31, 30, 99, 0, 50});  // sound, skip, sound, skip, sound
  for (int i = 0; i < 5; ++i) sounds.woodbreaksoundplay();
  EXPECT_EQ(played(), (std::vector<std::string>{"wood1", "wood0", "wood1"}));
}

TEST_F(HazardSoundTest, GroundHitsAlternateFromTheFourthRecordingAndSoundFortyNineTimesInAHundred) {
  ScopedScriptedRandom random;
  auto& sounds = contactSounds(object("collisionDetect"));
  frames(1);
  // The limit lies between 50 and 51, which leaves the 49 values 51 to 99 audible. The 50 is
  // skipped without using up a turn, so 99 gets ground2.
  random->pushInts({51, 50, 99, 51});
  for (int i = 0; i < 4; ++i) sounds.groundhitsoundplay();
  EXPECT_EQ(played(), (std::vector<std::string>{"ground3", "ground2", "ground3"}));
}

TEST_F(HazardSoundTest, ContactsLeaveBurstsTunedTheNextFrameThatLiveThreeSecondsThen) {
  // Two balls land on a slab in the same step: each contact tunes and removes its own burst.
  ScopedScriptedRandom random;
  // The slab's top is at y = -0.5 and a ball's lowest point starts at -0.25. At 10 units a second
  // both balls cover that gap in about 0.025 s, and their equal height and speed make them land
  // together.
  GameObject& slab = box("slab", content::layer::kGround, {0.0f, -1.0f}, {10.0f, 1.0f});
  auto& sounds = contactSounds(slab);
  for (float x : {-2.0f, 2.0f}) {
    GameObject& ball = object("ball");
    ball.transform().setPosition({x, 0.0f});
    ball.addComponent<engine::CircleCollider>(0.25f);
    ball.addComponent<engine::Rigidbody>().setVelocity({0.0f, -10.0f});
  }
  // Per contact: the burst template, the ground-hit roll, the strength.
  random->pushInts({0, 99, 1, 0});
  // One strength per contact. It becomes the burst's lifetime, and a quarter of it the speed: 1.2
  // gives 0.3 and 3.0 gives 0.75.
  random->pushFloats({1.2f, 3.0f});
  // Caps the wait at 120 frames, so balls that miss the slab fail the next check instead of
  // looping forever.
  int frame = 0;
  while (roots("burstA(Clone)").empty() && ++frame < 120) frames(1);
  ASSERT_LT(frame, 120) << "the balls never touched the slab";
  ASSERT_EQ(roots("burstA(Clone)").size(), 1u);
  ASSERT_EQ(roots("burstB(Clone)").size(), 1u);
  EXPECT_EQ(sounds.obj2.get(), roots("burstB(Clone)")[0]) << "obj2 is the burst made last";
  // Two contacts but one sound: the roll of 99 is heard, the roll of 0 is not.
  EXPECT_EQ(played(), (std::vector<std::string>{"ground3"}));
  auto* first = roots("burstA(Clone)")[0]->getComponent<engine::ParticleSystem>();
  auto* second = roots("burstB(Clone)")[0]->getComponent<engine::ParticleSystem>();
  EXPECT_NE(first->settings().startLifetime.min, 1.2f) << "tuned the next frame, not at once";
  frames(1);  // the tuning frame
  EXPECT_FLOAT_EQ(first->settings().startLifetime.min, 1.2f);
  EXPECT_FLOAT_EQ(first->settings().startSpeed.min, 0.3f);
  EXPECT_FLOAT_EQ(second->settings().startLifetime.min, 3.0f);
  EXPECT_FLOAT_EQ(second->settings().startSpeed.min, 0.75f);
  frames(178);  // 2.97 s after the tuning
  EXPECT_EQ(roots("burstA(Clone)").size(), 1u);
  // Now 182 frames, about 3.03 s, after the tuning, so the removal at 3 s falls between the two
  // checks. The pointers first and second must not be used past this point.
  frames(4);
  EXPECT_TRUE(roots("burstA(Clone)").empty());
  EXPECT_TRUE(roots("burstB(Clone)").empty());
}

TEST_F(HazardSoundTest, TheLatestContactSoundMakerServesThePlanksAndAGoneOneHandsBack) {
  GameObject& scene = object("collisionDetect");
  auto& sceneSounds = contactSounds(scene);
  frames(1);
  EXPECT_EQ(collisionDetect::colldetect(), &sceneSounds);
  GameObject& rock = object("rock");
  auto& rockSounds = contactSounds(rock);
  frames(1);
  EXPECT_EQ(collisionDetect::colldetect(), &rockSounds);
  // Destruction takes effect during the following frame; after it the accessor has to return the
  // earlier maker, which is still alive.
  engine.destroy(rock);
  frames(1);
  EXPECT_EQ(collisionDetect::colldetect(), &sceneSounds) << "a removed one never leaves the planks silent";
}

TEST_F(HazardSoundTest, TheWoodCutterStartsItsSecondSoundSixTenthsLater) {
  GameObject& cutter = woodCutter();
  frames(1);
  EXPECT_TRUE(on(cutter, 0));
  EXPECT_FALSE(on(cutter, 1));
  // 33 frames after the start are 0.55 s, just short of the 0.6 s delay; the 4 that follow bring
  // it to about 0.62 s.
  frames(33);
  EXPECT_FALSE(on(cutter, 1));
  frames(4);
  EXPECT_TRUE(on(cutter, 1));
  EXPECT_EQ(playedCount("saw"), 1);
  EXPECT_EQ(playedCount("chop"), 1);
}

TEST_F(HazardSoundTest, WithSoundEffectsOffTheCutterAndPunchAreSilentWhileContactsAndRainSound) {
  playerinfo::data.efx = false;
  GameObject& cutter = woodCutter();
  GameObject& punchHolder = object("obstacle");
  punchHolder.addComponent<AudioSource>(clipNamed("punch"));
  auto& punch = punchHolder.addComponent<playpunch>();
  GameObject& drops = rain();
  ScopedScriptedRandom random;
  auto& sounds = contactSounds(object("collisionDetect"));
  // A full second, past the cutter's 0.6 s delay, so its silence is not just waiting. The later 80
  // frames take the total to 2.33 s, past the rain's 2 s.
  frames(60);
  punch.playPunch();
  random->pushInts({99, 99});
  sounds.woodbreaksoundplay();
  sounds.groundhitsoundplay();
  frames(80);
  EXPECT_FALSE(on(cutter, 0));
  EXPECT_FALSE(on(cutter, 1));
  EXPECT_EQ(playedCount("saw") + playedCount("chop") + playedCount("punch"), 0);
  EXPECT_EQ(playedCount("wood1"), 1);
  EXPECT_EQ(playedCount("ground3"), 1);
  EXPECT_TRUE(on(drops, 0));
  EXPECT_TRUE(on(drops, 1));

  // The same punch object now sounds, which shows that the setting is read at each call and not
  // kept from the start.
  playerinfo::data.efx = true;
  punch.playPunch();
  EXPECT_EQ(playedCount("punch"), 1);
}

TEST_F(HazardSoundTest, RainsSecondLayerJoinsAfterTwoSecondsAndSilencingLeavesRainAlone) {
  // Removes hooks left by an earlier test, including one that stopped at a failed ASSERT before
  // its own final clear.
  HudHooks::clear();
  content::hazards::installHazardSilencer();
  GameObject& drops = rain();
  frames(1);
  EXPECT_TRUE(on(drops, 0));
  EXPECT_FALSE(on(drops, 1));
  HudHooks::silenceHazards(true);
  // Silencing falls inside the waiting time. 118 frames after the start are 1.97 s, and 3 more
  // make 2.02 s, so the second layer must join although hazards are hushed.
  frames(118);
  EXPECT_FALSE(on(drops, 1));
  frames(3);
  EXPECT_TRUE(on(drops, 1));
  EXPECT_TRUE(on(drops, 0));
  EXPECT_EQ(playedCount("rain1"), 1);
  EXPECT_EQ(playedCount("rain2"), 1);
  HudHooks::clear();
}

TEST_F(HazardSoundTest, TheSilencerHushesCuttersForGoodAndAirHazardsOnlyWhileItHolds) {
  HudHooks::clear();
  content::hazards::installHazardSilencer();
  GameObject& cutter = woodCutter();
  frames(40);
  ASSERT_TRUE(on(cutter, 0));
  ASSERT_TRUE(on(cutter, 1));
  HudHooks::silenceHazards(true);
  EXPECT_TRUE(airhurtscript::deactivate);
  EXPECT_TRUE(woodCutterSoundDelay::deactivate);
  // The flags change at once, but the cutter reacts to its flag on its next frame.
  frames(1);
  EXPECT_FALSE(on(cutter, 0));
  EXPECT_FALSE(on(cutter, 1));
  HudHooks::silenceHazards(false);
  EXPECT_FALSE(airhurtscript::deactivate);
  EXPECT_FALSE(woodCutterSoundDelay::deactivate);
  // One second is longer than the 0.6 s delay, so a cutter that restarted its sequence after the
  // release would be caught here.
  frames(60);
  EXPECT_FALSE(on(cutter, 0)) << "nothing switches a silenced wood cutter on again";
  EXPECT_FALSE(on(cutter, 1));
  HudHooks::clear();
}

}  // namespace
}  // namespace hazards_test
