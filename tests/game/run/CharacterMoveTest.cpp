/*
 * Tests the character's movement: the ground probe, jumps, slides and dives, sounds, and the reset
 * after a death. A test puts the character on a strip or high in the air, gives a command, and
 * reads the vertical speed after one fixed step, when the pending force and one step of gravity
 * have been applied. The static flags grounded, sndjump and slide decide what a command means, and
 * the probe refreshes grounded only every few frames, so the tests run frames between placing the
 * character and commanding it. Expected speeds are therefore a take-off speed less 0.02 × 4.3 ×
 * 9.81, about 0.84.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

namespace run_test {
namespace {

using engine::RigidbodyConstraints;

class CharacterMove : public RunTest {
 protected:
  testing_support::LogCapture lines;
  charscript* c = nullptr;

  /// The character on a strip of `layer`, settled on it.
  void standOn(int layer = content::layer::kGround) {
    ground(-50.0f, 50.0f, kGroundTop, layer);
    c = &character(0.0f);
    frames(6);
  }
  /// The character high in the air with nothing below.
  void floatInAir() {
    c = &character(0.0f);
    // At height 20 the character can fall for the length of a test without meeting anything.
    characterObject().transform().setPosition({0.0f, 20.0f});
    frames(4);  // the probe has missed by now
  }
  /// Vertical speed after the next fixed step has applied what is pending.
  float verticalSpeedAfterStep() {
    stepOnce();
    return characterBody().velocity().y;
  }
};

TEST_F(CharacterMove, StartTakesItsPartsAndResetsTheRun) {
  HudDouble& canvas = hud();
  // These flags are static and survive from one run to the next. They are set here as leftovers,
  // so the test fails if the start does not clear them.
  charscript::sndjump = true;
  charscript::slide = charscript::slide2 = true;
  standOn();
  EXPECT_EQ(charscript::script.get(), c);
  EXPECT_EQ(charscript::Body(), &characterBody());
  EXPECT_EQ(c->GameUI.get(), &canvas);
  EXPECT_FLOAT_EQ(c->defaultPos, kStandingY);
  EXPECT_EQ(c->health, 95.0f);
  EXPECT_TRUE(c->shield && c->noBandAid && c->drained);
  EXPECT_FALSE(c->doublescore || c->jumpojump);
  EXPECT_FALSE(charscript::sndjump || charscript::slide || charscript::slide2);
  EXPECT_EQ(c->step.size(), 8u);
  auto circles = characterObject().getComponents<engine::CircleCollider>();
  // The order of the two circles on the object matters: the first becomes collider and the second
  // collider2.
  EXPECT_EQ(c->collider.get(), circles[0]);
  EXPECT_EQ(c->collider2.get(), circles[1]);
  // Both are bit masks with a single layer bit set, not layer numbers.
  EXPECT_EQ(c->p1, 1 << content::layer::kGround);
  EXPECT_EQ(c->p2, 1 << content::layer::kSecondBase);
}

// One row of the probe test: the layer underfoot and what the probe should make of it.
struct Surface {
  int layer;
  // The value expected after the probe. Despite the name it is true on ordinary ground and false
  // on the second base.
  bool scndbase;
  const char* stepA;
  const char* stepB;
};

class GroundProbe : public CharacterMove, public ::testing::WithParamInterface<Surface> {};

TEST_P(GroundProbe, TheSurfacePicksTheStepsAndTheCameraLook) {
  engine::GameObject& camera = object("camera");
  auto looks = std::make_shared<engine::AnimatorController>("camera");
  looks->addBool("short");
  looks->addState("wide");
  auto& cameraAnimator = camera.addComponent<engine::Animator>(looks);
  cameraAnimator.setBool("short", GetParam().scndbase);  // the opposite of what the probe should set
  ground(-50.0f, 50.0f, kGroundTop, GetParam().layer);
  c = &character(0.0f);
  c->camera.reset(&camera);
  // Starts from the wrong value too, so a probe that leaves the flag alone cannot pass.
  c->scndbase = !GetParam().scndbase;
  frames(6);
  EXPECT_TRUE(charscript::grounded);
  EXPECT_EQ(c->scndbase, GetParam().scndbase);
  EXPECT_EQ(cameraAnimator.getBool("short"), !GetParam().scndbase);
  EXPECT_EQ(c->step[0]->clip()->name(), GetParam().stepA);
  EXPECT_EQ(c->step[1]->clip()->name(), GetParam().stepB);
  // The line is expected on the second base and must be absent on ordinary ground.
  EXPECT_EQ(lines.contains("2ndbase"), !GetParam().scndbase);
}

INSTANTIATE_TEST_SUITE_P(Layers, GroundProbe,
                         ::testing::Values(Surface{content::layer::kGround, true, "step2", "step"},
                                           Surface{content::layer::kSecondBase, false, "stepbase", "stepbase2"}));

// The camera's animator can be replaced, and so can the camera. The probe must find the present
// animator each time, because one remembered from an earlier landing would leave the new one with
// "short" still true.
TEST_F(CharacterMove, ALandingReachesANewCameraAndAReplacedCameraAnimator) {
  auto looks = std::make_shared<engine::AnimatorController>("camera");
  looks->addBool("short");
  looks->addState("wide");
  // Adds an animator whose "short" is true, the opposite of what ordinary ground sets, so a change
  // to false proves that the probe reached it.
  auto lookedAt = [&](engine::GameObject& camera) {
    auto& animator = camera.addComponent<engine::Animator>(looks);
    animator.setBool("short", true);
    return &animator;
  };
  engine::GameObject& first = object("camera");
  engine::Animator* firstLook = lookedAt(first);
  ground(-50.0f, 50.0f, kGroundTop, content::layer::kGround);
  c = &character(0.0f);
  c->camera.reset(&first);
  frames(6);
  EXPECT_FALSE(firstLook->getBool("short"));

  // The animator goes and another takes its place on the same camera.
  engine::destroy(*firstLook);
  // The frame lets the destruction take effect before the new animator is added, so the camera
  // does not carry two.
  frames(1);
  engine::Animator* replaced = lookedAt(first);
  // The character has not left the ground, so the probe has to write the camera look again while
  // it is merely standing.
  frames(6);
  EXPECT_FALSE(replaced->getBool("short"));

  // Another camera.
  engine::GameObject& second = object("camera 2");
  engine::Animator* secondLook = lookedAt(second);
  c->camera.reset(&second);
  frames(6);
  EXPECT_FALSE(secondLook->getBool("short"));
}

TEST_F(CharacterMove, TheProbeMissesInTheAirAndDoesNotLandWhileRising) {
  floatInAir();
  EXPECT_FALSE(charscript::grounded);

  // A ground-layer zone that holds the probe line, while the body rises through it.
  sensor("zone", {0.0f, 20.0f}, {4.0f, 40.0f}, content::layer::kGround);
  // With gravity, one step would take 0.84 off the 0.5 and turn the rise into a fall before the
  // probe has run.
  characterBody().setGravityScale(0.0f);
  characterBody().setVelocity({0.0f, 0.5f});
  c->drained = false;
  frames(3);
  EXPECT_FALSE(charscript::grounded) << "rising: not a landing";
  EXPECT_TRUE(c->drained) << "but it re-arms obstacle damage";

  // A vertical speed of exactly zero counts as landing; only a rising body is refused.
  characterBody().setVelocity({0.0f, 0.0f});
  frames(3);
  EXPECT_TRUE(charscript::grounded);
}

TEST_F(CharacterMove, TwoJumpSwipesWithinThreeFramesAreBothGroundedJumps) {
  standOn();
  // The lambda runs at once and yields the speed of a single jump, about 13.76, against which the
  // second is compared.
  const float oneJump = [&] {
    c->charJump();
    return verticalSpeedAfterStep();
  }();
  EXPECT_NEAR(oneJump, 14.6f - 0.02f * 4.3f * 9.81f, 0.05f) << "730 for one step, less a step of gravity";
  // Since grounded still holds, this is another jump from the ground and not the weaker second
  // jump. Without zeroing the speed first, the two would add up to more than 27.
  c->charJump();  // the probe has not cleared grounded yet
  EXPECT_EQ(lines.count("CHAR_JUMP SWIPE 0"), 2);
  EXPECT_NEAR(verticalSpeedAfterStep(), oneJump, 0.05f) << "zeroed first, then the same jump again";
  EXPECT_TRUE(charscript::sndjump);
  EXPECT_TRUE(characterAnimator().isTriggerSet("jump"));
}

// A jump sets the take-off speed, whatever else is pending: a second command in the same frame
// (two swipes, a dive and a jump) does not add its force to the first.
TEST_F(CharacterMove, AJumpSetsTheTakeOffSpeedWhateverElseIsPending) {
  // The two expected speeds are about 13.76 for a jump from the ground and 10.16 for the second
  // jump in the air.
  const float takeOff = 14.6f - 0.02f * 4.3f * 9.81f;
  const float secondJump = 11.0f - 0.02f * 4.3f * 9.81f;
  standOn();
  c->charJump();
  c->charJump();
  EXPECT_NEAR(verticalSpeedAfterStep(), takeOff, 0.05f) << "two jumps in one frame";
  // Twelve frames give the probe time to miss. The next commands then count as given in the air,
  // and a health of 95 allows the second jump.
  frames(12);
  ASSERT_FALSE(charscript::grounded);
  // The dive alone pushes down by 12. Added to the jump it would give 11 - 12 - 0.84 = -1.84
  // instead of 10.16.
  c->charSlide();  // a dive...
  c->charJump();   // ...and the second jump in the same frame
  EXPECT_NEAR(verticalSpeedAfterStep(), secondJump, 0.05f);
}

// Forces given while no fixed step runs would wait and all act on the first step after the resume,
// so commands have to be refused at a time scale of 0.
TEST_F(CharacterMove, CommandsWhileTimeStandsStillDoNothing) {
  standOn();
  engine::Time::setTimeScale(0.0f);
  for (int i = 0; i < 3; ++i) {
    c->charJump();
    c->charSlide();
    frames(5);
  }
  EXPECT_FALSE(characterAnimator().isTriggerSet("jump"));
  EXPECT_FALSE(charscript::slide);
  engine::Time::setTimeScale(1.0f);
  EXPECT_NEAR(verticalSpeedAfterStep(), 0.0f, 0.3f) << "nothing piled up for the resume";
  frames(30);
  EXPECT_NEAR(characterObject().transform().position().y, kStandingY, 0.05f);
}

class SecondJump : public CharacterMove, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// The limit is strict: 60.0 is refused and 60.1 is allowed. An allowed jump uses up sndjump, while
// a refused one leaves it set.
TEST_P(SecondJump, NeedsHealthAboveSixty) {
  floatInAir();
  // Stands in for an earlier jump from the ground, which is what normally sets this flag.
  charscript::sndjump = true;
  c->health = GetParam().first;
  // From a fall of -3, an allowed jump still reaches the full 10.16 because the fall is dropped. A
  // refused one just falls faster, to about -3.84.
  characterBody().setVelocity({0.0f, -3.0f});
  c->charJump();
  const bool allowed = GetParam().second;
  EXPECT_EQ(characterAnimator().isTriggerSet("jump"), allowed);
  EXPECT_EQ(charscript::sndjump, !allowed);
  if (allowed)
    EXPECT_NEAR(verticalSpeedAfterStep(), 11.0f - 0.02f * 4.3f * 9.81f, 0.05f);
  else
    EXPECT_LT(verticalSpeedAfterStep(), -3.0f);
}

INSTANTIATE_TEST_SUITE_P(Health, SecondJump,
                         ::testing::Values(std::pair{60.0f, false}, std::pair{60.1f, true}, std::pair{95.0f, true}));

// The start clears sndjump, so a character that is in the air without having jumped has no jump to
// use.
TEST_F(CharacterMove, NoSecondJumpWithoutAGroundedOneFirst) {
  floatInAir();
  c->charJump();
  EXPECT_FALSE(characterAnimator().isTriggerSet("jump"));
}

// One row of the boost test: the layer underfoot, the take-off speed before gravity, and whether
// the swipe sound is heard.
struct BoostedJump {
  int layer;
  float speed;
  bool swipeSound;
};

class DoubleJumpBoost : public CharacterMove, public ::testing::WithParamInterface<BoostedJump> {};

// The boost raises the take-off from 14.6 to 17.0 and adds the swipe sound on ordinary ground. On
// the second base the jump stays the plain one.
TEST_P(DoubleJumpBoost, IsStrongerFromOrdinaryGroundOnly) {
  standOn(GetParam().layer);
  c->jumpojump = true;
  c->charJump();
  EXPECT_NEAR(verticalSpeedAfterStep(), GetParam().speed - 0.02f * 4.3f * 9.81f, 0.05f);
  auto played = soundsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "swipe"), GetParam().swipeSound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DoubleJumpBoost,
                         ::testing::Values(BoostedJump{content::layer::kGround, 17.0f, true},
                                           BoostedJump{content::layer::kSecondBase, 14.6f, false}));

TEST_F(CharacterMove, ASecondSlideSwipeOnlyAsksTheSlideToContinue) {
  standOn();
  c->charSlide();
  EXPECT_TRUE(charscript::slide);
  EXPECT_TRUE(characterAnimator().isTriggerSet("slide"));
  // Cleared by hand, because a trigger still set from the first swipe would hide whether the
  // second one fires it again.
  characterAnimator().resetTrigger("slide");
  c->charSlide();
  EXPECT_TRUE(charscript::slide2);
  EXPECT_FALSE(characterAnimator().isTriggerSet("slide")) << "not fired twice";
  auto played = soundsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "slide"), 2);
}

TEST_F(CharacterMove, ASlideSwipeInTheAirIsADive) {
  floatInAir();
  characterBody().setVelocity({0.0f, 2.0f});
  c->charSlide();
  EXPECT_FLOAT_EQ(c->collider->radius(), 0.26f);
  EXPECT_TRUE(characterAnimator().isTriggerSet("jumpslide"));
  EXPECT_FALSE(charscript::slide);
  // Unlike a jump, a dive adds to the present speed: 2 - 12 - 0.84 = -10.84.
  EXPECT_NEAR(verticalSpeedAfterStep(), 2.0f - 12.0f - 0.02f * 4.3f * 9.81f, 0.05f);
  auto played = soundsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "swipe"), 1);
}

TEST_F(CharacterMove, DuringTheHurtAnimationJumpsAreRefusedButSlidesWork) {
  standOn();
  charscript::isOnHurtAnim = true;
  c->charJump();
  EXPECT_FALSE(characterAnimator().isTriggerSet("jump"));
  EXPECT_EQ(lines.count("CHAR_JUMP SWIPE 0"), 0);
  c->charSlide();
  EXPECT_TRUE(charscript::slide);
  // The flag is static and would block the jumps of later tests if it stayed set.
  charscript::isOnHurtAnim = false;
}

// The boosted jump is used because it normally plays a swipe sound; its speed must come out the
// same without it.
TEST_F(CharacterMove, WithSoundEffectsOffNothingPlaysButTheMovesAreTheSame) {
  standOn();
  playerinfo::data.efx = false;
  c->jumpojump = true;
  c->charJump();
  const float speed = verticalSpeedAfterStep();
  c->stepSound1();
  c->powercatchSound();
  c->EnergycatchSound(3.0f);
  EXPECT_TRUE(soundsPlayed().empty());
  EXPECT_NEAR(speed, 17.0f - 0.02f * 4.3f * 9.81f, 0.05f);
  playerinfo::data.efx = true;
}

TEST_F(CharacterMove, EachSoundPlaysItsOwnSourceAndTheEnergySoundScalesItsVolume) {
  standOn();
  c->stepSound1();
  c->stepSound2();
  c->powercatchSound();
  c->obshitedSound();
  c->jumpsound();
  c->swipesound();
  c->slidesound();
  EXPECT_EQ(soundsPlayed(),
            (std::vector<std::string>{"step2", "step", "powerup", "hit", "jump", "swipe", "slide"}));

  auto& audio = engine.system<engine::AudioSystem>();
  // A vol of 2 plays at 0.6. Doubling it to 4 gives 1.0 and not 1.2, so the volume stops at full.
  for (auto [vol, expected] : {std::pair{2.0f, 0.6f}, std::pair{4.0f, 1.0f}}) {
    // Clearing the log leaves exactly one entry to look at in each round.
    audio.clearPlayLog();
    c->EnergycatchSound(vol);
    ASSERT_EQ(audio.playLog().size(), 1u);
    EXPECT_EQ(audio.playLog().front().clip, "pickup");
    EXPECT_NEAR(audio.playLog().front().volume, expected, 1e-5f) << "vol " << vol;
  }
}

// Sets up what a fall leaves behind, plus the vertical freeze of a health death, so one reset has
// to undo both. The x position is kept and the height returns to defaultPos.
TEST_F(CharacterMove, ResetPutsADeadCharacterBackOnItsFeet) {
  standOn();
  auto& body = characterBody();
  body.setConstraints(body.constraints() | RigidbodyConstraints::FreezePositionY);
  c->collider->setEnabled(false);
  c->collider->setTrigger(true);
  characterObject().transform().setPosition({12.0f, -7.0f});
  body.setVelocity({3.0f, -9.0f});

  c->resetCharacter();
  EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezeRotation) << "only the vertical freeze goes";
  EXPECT_TRUE(c->collider->enabled());
  EXPECT_FALSE(c->collider->isTrigger());
  EXPECT_FLOAT_EQ(characterObject().transform().position().x, 12.0f);
  EXPECT_FLOAT_EQ(characterObject().transform().position().y, c->defaultPos);
  EXPECT_EQ(body.velocity(), (engine::Vec2{0.0f, 0.0f}));
}

TEST_F(CharacterMove, TheRunAnimationSpeedsUpWithTheRun) {
  standOn();
  characterBody().setVelocity({8.0f, 0.0f});
  framesUntilMultipleOf(11);
  // Set again so that the frame divisible by 11, which updates the animation speed, sees 8
  // whatever the waiting did to the body. The result is 8 / 80 + 1 = 1.1.
  characterBody().setVelocity({8.0f, 0.0f});
  frames(1);
  EXPECT_NEAR(characterAnimator().speed(), 8.0f / 80.0f + 1.0f, 0.01f);
}

}  // namespace
}  // namespace run_test
