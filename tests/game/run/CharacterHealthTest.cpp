/*
 * Tests how the character loses health and dies: the drain per fixed step, the check on frames
 * divisible by 11, obstacle hits, gaps and falls, and also pick-ups and the boost aura. The tests
 * arrange health, position or sensors, run frames, and read the outcome from the character, the
 * controller's levelfailed flag and the HUD double. The double's saves list records one flag per
 * death call, true for empty health and false for a fall or gap. An obstacle hit disarms further
 * damage until the character lands.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"

namespace run_test {
namespace {

using engine::RigidbodyConstraints;

class CharacterHealth : public RunTest {
 protected:
  testing_support::LogCapture lines;
  // Holds one entry per vibration request, its value being the length that was asked for.
  std::vector<long> vibrations;
  HudDouble* canvas = nullptr;
  mainfile* controller = nullptr;
  charscript* c = nullptr;

  void SetUp() override {
    // The factory is replaced before the controller and the character exist, so the requests they
    // make end up in the list.
    Vibration::create = [this] { return std::make_unique<VibrationDouble>(vibrations); };
    canvas = &hud();
    // At level 8 the controller leaves the drain alone: none unless a test asks for it.
    charscript::runFriction = 0.0f;
    controller = &levelController(100.0f, 8);
  }
  // The factory is static and its lambda refers to this fixture, so it must be cleared before the
  // fixture is gone.
  void TearDown() override { Vibration::create = nullptr; }

  // Six frames let the character settle on the ground before a test begins to measure.
  void standOn() {
    ground(-50.0f, 50.0f);
    c = &character(0.0f);
    frames(6);
  }
  /// Runs up to and including the next frame whose number is a multiple of 11.
  void nextHealthCheck() {
    framesUntilMultipleOf(11);
    frames(1);
  }
  bool frozenY() { return has(characterBody().constraints(), RigidbodyConstraints::FreezePositionY); }
};

// Sixty frames last one second, or 50 fixed steps of 0.02 s, so the drain is 50 × 0.029 = 1.45.
TEST_F(CharacterHealth, HealthDrainsByTheRunFrictionEveryFixedStepUnlessABandAidRuns) {
  standOn();
  charscript::runFriction = 0.029f;
  const float before = c->health;
  frames(60);  // 50 fixed steps
  EXPECT_NEAR(before - c->health, 1.45f, 1e-3f);

  // The flag is inverted: false means that a band-aid is running, and the drain stops entirely.
  c->noBandAid = false;
  const float held = c->health;
  frames(120);
  EXPECT_EQ(c->health, held);
}

TEST_F(CharacterHealth, HealthAboveAHundredIsCappedOnlyAtTheEleventhFrameCheck) {
  standOn();
  // Starting just after a check leaves ten frames before the next one, so the five frames below
  // cannot meet it.
  framesUntilMultipleOf(11);
  frames(1);
  c->health = 130.0f;
  frames(5);
  EXPECT_EQ(c->health, 130.0f) << "between checks it may stand above the cap";
  nextHealthCheck();
  EXPECT_EQ(c->health, 100.0f);
  c->health = 12.0f;
  // Sets the health to 100 at once, from 12 here, without waiting for a check.
  c->generatehealth();
  EXPECT_EQ(c->health, 100.0f);
}

// This death freezes the vertical position and leaves the collider enabled and solid, so the body
// stays on the ground while the die animation is triggered.
TEST_F(CharacterHealth, EmptyHealthKillsInPlaceStillSolid) {
  standOn();
  c->health = 0.0f;
  nextHealthCheck();
  EXPECT_TRUE(controller->levelfailed);
  EXPECT_TRUE(frozenY());
  EXPECT_TRUE(characterAnimator().isTriggerSet("die"));
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(c->collider->enabled());
  EXPECT_FALSE(c->collider->isTrigger());
  EXPECT_EQ(canvas->saves, std::vector<bool>{true});

  // Switched off: no more drain or checks.
  charscript::runFriction = 1.0f;
  // Thirty frames are 25 fixed steps and include at least two check frames. A script still running
  // would drain 25 points and could report the death again.
  frames(30);
  EXPECT_EQ(c->health, 0.0f);
  EXPECT_EQ(canvas->saves.size(), 1u);
}

// Health is still full here, so the height alone causes the death. The body is not frozen and its
// collider is switched off, which lets it keep falling.
TEST_F(CharacterHealth, FallingBelowMinusFiveKillsAndDropsThroughTheGround) {
  c = &character(0.0f);
  frames(1);
  characterObject().transform().setPosition({0.0f, -5.5f});
  nextHealthCheck();
  EXPECT_TRUE(controller->levelfailed);
  EXPECT_FALSE(frozenY());
  EXPECT_FALSE(c->collider->enabled());
  EXPECT_TRUE(c->collider->isTrigger());
  EXPECT_EQ(canvas->saves, std::vector<bool>{false});
}

TEST_F(CharacterHealth, AGapSensorKillsAtOnce) {
  standOn();
  // The sensor covers x from 2.5 to 3.5. At 6.4 units per second, 40 frames carry the character
  // about 4.3 units, well into it.
  sensor("gap", {3.0f, kStandingY}, {1.0f, 2.0f}, content::layer::kCliffDetect);
  characterBody().setVelocity({6.4f, 0.0f});
  frames(40);
  EXPECT_TRUE(controller->levelfailed);
  ASSERT_FALSE(canvas->saves.empty());
  // Just the first call is examined, since the body may drop further after the gap has killed it.
  EXPECT_FALSE(canvas->saves.front());
  EXPECT_FALSE(c->collider->enabled());
}

// Both death conditions hold in the same check. The order of the flags shows that empty health is
// handled first, and the end state mixes both: frozen by the health death, collider switched off
// by the fall.
TEST_F(CharacterHealth, AFallAndAnEmptyHealthInOneCheckRunTheHealthDeathFirst) {
  c = &character(0.0f);
  frames(1);
  c->health = -3.0f;
  characterObject().transform().setPosition({0.0f, -6.0f});
  nextHealthCheck();
  // The HUD ignores the second call while its death sequence runs.
  EXPECT_EQ(canvas->saves, (std::vector<bool>{true, false}));
  EXPECT_TRUE(frozenY());
  EXPECT_FALSE(c->collider->enabled());
}

// The first contact costs 21 and clears drained, so the second obstacle is free; the landing sets
// drained again. Health therefore ends at 95 - 21 = 74, with one hit, one vibration and one hit
// sound.
TEST_F(CharacterHealth, TwoObstaclesBeforeLandingCostTwentyOneOnce) {
  standOn();
  playerinfo::obstaclehit = 0.0f;
  // Two hazards stacked above the character; it is dropped through both.
  sensor("rock", {0.0f, 0.6f}, {1.0f, 0.4f}, content::layer::kObstacles);
  sensor("log", {0.0f, -0.6f}, {1.0f, 0.4f}, content::layer::kObstacles);
  // The obstacles span 0.4 to 0.8 and -0.8 to -0.4, so from 1.6 the character has to pass both on
  // its way down.
  characterObject().transform().setPosition({0.0f, 1.6f});
  characterBody().setVelocity({0.0f, 0.0f});
  frames(120);  // falls, hops, falls again and lands
  EXPECT_TRUE(charscript::grounded);
  EXPECT_FLOAT_EQ(c->health, 95.0f - 21.0f);
  EXPECT_EQ(playerinfo::obstaclehit, 1.0f);
  EXPECT_EQ(canvas->hits, 1);
  EXPECT_EQ(vibrations, std::vector<long>{100});
  EXPECT_TRUE(characterAnimator().isTriggerSet("deformjump"));
  EXPECT_TRUE(lines.contains("CHAR_JUMP OBSTACLE 0")) << "rotation frozen: no inertia";
  auto played = soundsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "hit"), 1);
  EXPECT_TRUE(c->drained) << "armed again by the landing";
}

TEST_F(CharacterHealth, AnObstacleHitHopsTheCharacterUp) {
  standOn();
  characterBody().setVelocity({6.4f, -4.0f});
  sensor("rock", {0.4f, kStandingY}, {0.3f, 0.3f}, content::layer::kObstacles);
  stepOnce();
  stepOnce();
  EXPECT_FALSE(c->drained);
  // One step of gravity, 0.02 × 4.3 × 9.81, takes about 0.84 off the 9.0 and leaves 8.16. Had the
  // fall of -4 been kept, the result would be near 4.2.
  EXPECT_NEAR(characterBody().velocity().y, 9.0f - 0.02f * 4.3f * 9.81f, 0.05f) << "falling speed dropped first";
  EXPECT_NEAR(characterBody().velocity().x, 6.4f, 1e-3f);
}

TEST_F(CharacterHealth, AShieldedContactIsHarmlessAndLeavesDamageArmed) {
  standOn();
  // Inverted like noBandAid: false means that the shield is active.
  c->shield = false;
  playerinfo::data.vibration = true;
  sensor("rock", {0.0f, kStandingY}, {1.0f, 1.0f}, content::layer::kObstacles);
  frames(10);
  EXPECT_EQ(c->health, 95.0f);
  // Damage stays armed, so the first contact after the shield ends would count.
  EXPECT_TRUE(c->drained);
  EXPECT_EQ(canvas->hits, 0);
  EXPECT_TRUE(vibrations.empty());
}

// The setting silences the vibration alone; the hit still reaches the HUD.
TEST_F(CharacterHealth, WithVibrationOffAHitDoesNotVibrate) {
  standOn();
  playerinfo::data.vibration = false;
  sensor("rock", {0.0f, kStandingY}, {1.0f, 1.0f}, content::layer::kObstacles);
  frames(4);
  EXPECT_EQ(canvas->hits, 1);
  EXPECT_TRUE(vibrations.empty());
  // The record is static, so the setting is put back for the tests that follow.
  playerinfo::data.vibration = true;
}

TEST_F(CharacterHealth, APickupReactsOnceAndIsRemoved) {
  standOn();
  engine::GameObject& dot = sensor("energyDots(Clone)", {0.0f, kStandingY}, {0.3f, 0.3f}, content::layer::kPowerups);
  int reactions = 0;
  // The reaction sits on a child, not on the touched object, and bears that object's name without
  // "(Clone)".
  object("energyDots", &dot).addComponent<PickupDouble>(reactions);
  engine::GameObject& bare = sensor("odd(Clone)", {0.0f, kStandingY + 0.1f}, {0.3f, 0.3f}, content::layer::kPowerups);
  // These references turn empty once their objects are destroyed, which plain pointers could not
  // show.
  engine::Ref<engine::GameObject> dotRef(&dot), bareRef(&bare);
  frames(4);
  EXPECT_EQ(reactions, 1) << "both circles touch it, it counts once";
  EXPECT_FALSE(dotRef);
  EXPECT_FALSE(bareRef) << "a pick-up without a reaction is removed all the same";
}

// Shield and magnet share one aura object. Starting either boost shows it and ending either hides
// it, so its visibility does not tell whether a boost is still running.
TEST_F(CharacterHealth, TheAuraShowsTheBoostAndEitherBoostEndingHidesIt) {
  standOn();
  auto looks = std::make_shared<engine::AnimatorController>("aura");
  looks->addBool("shield").addBool("magnet").addTrigger("shieldset").addTrigger("magnetset");
  looks->addState("glow");
  engine::GameObject& aura = object("aura", &characterObject());
  auto& auraAnimator = aura.addComponent<engine::Animator>(looks);
  aura.setActive(false);
  c->charAnim.reset(&auraAnimator);

  c->shieldSet(true);
  EXPECT_TRUE(aura.activeSelf());
  EXPECT_TRUE(auraAnimator.getBool("shield"));
  EXPECT_TRUE(auraAnimator.isTriggerSet("shieldset"));
  c->magnetSet(true);
  EXPECT_TRUE(auraAnimator.getBool("magnet"));
  EXPECT_TRUE(auraAnimator.isTriggerSet("magnetset"));

  c->magnetSet(false);
  EXPECT_FALSE(aura.activeSelf()) << "hidden although the shield still runs";
  c->magnetEnable();
  EXPECT_TRUE(aura.activeSelf());
  c->magnetDisable();
  EXPECT_FALSE(aura.activeSelf());
}

}  // namespace
}  // namespace run_test
