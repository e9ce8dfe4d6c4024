// The character as the game builds it: its template, its animation state machine with the
// state hooks, and the feel of its jump on a flat strip.
#include <gtest/gtest.h>

#include <algorithm>

#include "RunFixture.h"
#include "content/Character.h"
#include "content/RunCamera.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/charVelocityController.h"

namespace run_test {
namespace {

class CharacterTemplate : public RunTest {
 protected:
  testing_support::LogCapture lines;
  charscript* c = nullptr;
  engine::GameObject* runner = nullptr;

  /// The real character with its feet on a flat strip (or over nothing), run for a moment.
  void place(bool withGround = true, float groundRight = 400.0f) {
    // Only the ground is optional; the spawn point stays at kGroundTop, so with no strip the
    // runner simply falls. characterObject_ has to be set before anything calls characterBody() or
    // characterAnimator(), because both dereference it. runFriction is static and may still hold
    // another test's drain, so it is zeroed before the ten settling frames.
    if (withGround) ground(-20.0f, groundRight);
    runner = &content::placeCharacter(engine.scene(), {0.0f, kGroundTop}, nullptr);
    characterObject_ = runner;
    c = runner->getComponent<charscript>();
    charscript::runFriction = 0.0f;
    frames(10);
  }
  std::string state() { return characterAnimator().currentStateName(); }
  /// Runs frames until the animator is in `name` (at most `limit`); false if it never gets there.
  bool until(const std::string& name, int limit = 120) {
    // The state is tested before each frame, so a state already current costs no frames. The check
    // after the loop covers the last frame run: a limit of 3 allows three frames and four looks.
    for (int i = 0; i < limit; ++i) {
      if (state() == name) return true;
      frames(1);
    }
    return state() == name;
  }
  float radius1() { return c->collider->radius(); }
  float radius2() { return c->collider2->radius(); }
};

TEST_F(CharacterTemplate, CarriesEveryPartTheRunCoreReads) {
  place();
  EXPECT_EQ(runner->name(), "CHARACTER");
  EXPECT_EQ(runner->tag(), "Player");
  EXPECT_EQ(runner->layer(), 0);
  auto circles = runner->getComponents<engine::CircleCollider>();
  // This must be an ASSERT because the next lines index both circles. The magnet's circle sits on
  // its own object and is not counted here.
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_FLOAT_EQ(circles[0]->radius(), 0.32f);
  EXPECT_EQ(circles[1]->offset(), (engine::Vec2{0.0f, 0.06f}));
  EXPECT_FLOAT_EQ(characterBody().mass(), 1.0f);

  const char* roles[] = {engine::sounds::kStep,   engine::sounds::kStep2, engine::sounds::kPowerUp,
                         engine::sounds::kHit,    engine::sounds::kPickup, engine::sounds::kJump,
                         engine::sounds::kSwipe,  engine::sounds::kSlide};
  ASSERT_EQ(c->step.size(), 8u);
  // The roles pair with c->step by index, so the order of the sources is part of what is checked.
  // The comparison starts at index 2, and a mismatch prints its index.
  for (int i = 2; i < 8; ++i) EXPECT_EQ(c->step[static_cast<std::size_t>(i)]->clip()->name(), roles[i]) << i;
  for (const auto& clip : c->stepAudio) EXPECT_TRUE(clip);

  for (const char* p : {"jump", "slide", "jumpslide", "grounded", "slidecont", "deformjump", "die", "afterlife"})
    EXPECT_TRUE(characterAnimator().hasParameter(p)) << p;
  ASSERT_TRUE(c->charAnim);
  for (const char* p : {"shield", "magnet", "shieldset", "magnetset"}) EXPECT_TRUE(c->charAnim->hasParameter(p)) << p;
  EXPECT_FALSE(c->charAnim->gameObject().activeSelf());

  ASSERT_TRUE(c->magnet);
  auto* magnetCircle = c->magnet->getComponent<engine::CircleCollider>();
  ASSERT_NE(magnetCircle, nullptr);
  EXPECT_TRUE(magnetCircle->isTrigger());
  EXPECT_FLOAT_EQ(magnetCircle->radius(), 0.4f);
  // If the magnet's circle belonged to the runner's body, its wide trigger would report contacts
  // as if the character itself had touched something.
  EXPECT_NE(magnetCircle->attachedRigidbody(), &characterBody()) << "its overlaps are its own";
  EXPECT_TRUE(c->groundPoint);
  EXPECT_NE(runner->getComponent<charVelocityController>(), nullptr);
  EXPECT_NE(runner->getComponent<engine::SpriteRenderer>(), nullptr) << "the sprite the death sequence fades";
  EXPECT_EQ(state(), "run");
}

TEST_F(CharacterTemplate, AGroundedJumpIsCrispAndClearsACliffGap) {
  place();
  const float rest = characterBody().position().y;
  const double start = engine.time().time;
  c->charJump();
  float peak = rest;
  double landed = 0.0;
  // A landed value of 0.0 means still in the air and also ends the loop once it changes. The limit
  // of 120 frames is two seconds, so a jump that never comes down fails the ASSERT below and does
  // not hang.
  for (int i = 0; i < 120 && landed == 0.0; ++i) {
    frames(1);
    peak = std::max(peak, characterBody().position().y);
    // The first six frames are skipped because the body may still be close to its rest height just
    // after take-off. After that, landing means being within 0.01 of rest and no longer rising.
    if (i > 5 && characterBody().position().y <= rest + 0.01f && characterBody().velocity().y <= 0.0f)
      landed = engine.time().time;
  }
  ASSERT_GT(landed, 0.0) << "came back down";
  EXPECT_GT(peak - rest, 2.0f);
  EXPECT_LT(peak - rest, 3.0f);
  EXPECT_LT(landed - start, 1.0);
  // With the limit above, this bounds the air time on both sides: 3.5 / 6.4 is about 0.55 s, so
  // the jump must last between roughly 0.55 s and 1 s.
  EXPECT_GT((landed - start) * 6.4, 3.5) << "ground covered at the opening run speed";
}

TEST_F(CharacterTemplate, AJumpPlaysTakeOffAirAndLandingThenRunsOn) {
  place();
  // The calls to until() run in sequence, each starting from the frame where the last one stopped,
  // so they prove the order of the states as well as their presence.
  c->charJump();
  EXPECT_TRUE(until("takeoff", 3));
  EXPECT_TRUE(until("jump", 20));
  EXPECT_FALSE(charscript::grounded) << "the probe saw the feet leave before the jump state listened";
  EXPECT_TRUE(until("land", 80));
  EXPECT_TRUE(until("run", 30));
  EXPECT_FLOAT_EQ(radius1(), 0.32f);
}

TEST_F(CharacterTemplate, ASecondJumpSomersaultsAndLogsItsFreezeLines) {
  place();
  c->charJump();
  ASSERT_TRUE(until("jump", 20));
  // Six more frames let the runner climb inside the jump state, so the second command arrives in
  // mid-air and not during take-off.
  frames(6);
  c->charJump();
  EXPECT_TRUE(until("doublejump", 3));
  // The text is matched exactly as the game logs it, spelling included, so changing it here or
  // there alone breaks the test.
  EXPECT_TRUE(lines.contains("REMOVIGN FREEEZE"));
  EXPECT_TRUE(until("land", 120));
  EXPECT_TRUE(lines.contains("ADDING FREEEZE"));
}

TEST_F(CharacterTemplate, ASecondSlideSwipeLoopsTheSlideOnceAndTheFlagsClearAfter) {
  place();
  c->charSlide();
  ASSERT_TRUE(until("sliding", 20));
  EXPECT_FLOAT_EQ(radius1(), 0.24f);
  EXPECT_FLOAT_EQ(radius2(), 0.24f);
  // While sliding, the second circle loses its 0.06 lift as well as its size, so both circles
  // coincide. The checks after the return to run make sure radius and lift come back.
  EXPECT_EQ(c->collider2->offset(), (engine::Vec2{0.0f, 0.0f}));
  c->charSlide();
  EXPECT_TRUE(charscript::slide2);
  // The second command raises slide2 at once, but the animator's slidecont flag follows from a
  // later update, hence the two frames.
  frames(2);
  EXPECT_TRUE(characterAnimator().getBool("slidecont"));

  // The sliding state runs twice, then rises out of the slide.
  int passes = 1;
  float lastTime = characterAnimator().normalizedTime();
  for (int i = 0; i < 120 && state() != "slideup"; ++i) {
    frames(1);
    const float now = characterAnimator().normalizedTime();
    // Normalized time only falls when a state is entered afresh. The name check is needed because
    // moving on to slideup also resets the time, and that must not count as another pass.
    if (state() == "sliding" && now < lastTime) ++passes;  // the state began again
    lastTime = now;
  }
  EXPECT_EQ(state(), "slideup");
  EXPECT_FALSE(charscript::slide2);
  EXPECT_FALSE(charscript::slide);
  EXPECT_FALSE(characterAnimator().getBool("slidecont"));
  EXPECT_EQ(passes, 2);
  ASSERT_TRUE(until("run", 20));
  EXPECT_FLOAT_EQ(radius1(), 0.32f);
  EXPECT_EQ(c->collider2->offset(), (engine::Vec2{0.0f, 0.06f}));

  c->charSlide();
  // A flag left over from the doubled slide would keep this command from entering the slide state
  // within three frames.
  EXPECT_TRUE(until("slide", 3)) << "a fresh slide starts again";
}

TEST_F(CharacterTemplate, ADiveKeepsItsSmallCircleUntilTheJumpStateTakesOver) {
  place();
  c->charJump();
  ASSERT_TRUE(until("jump", 20));
  frames(10);
  c->charSlide();
  EXPECT_TRUE(until("airdive", 3));
  // The dive has its own radius, 0.26, between the slide's 0.24 and the standing 0.32. The jump
  // state restores the standing size before the landing.
  EXPECT_FLOAT_EQ(radius1(), 0.26f);
  EXPECT_TRUE(until("jump", 20));
  EXPECT_FLOAT_EQ(radius1(), 0.32f);
  EXPECT_TRUE(until("land", 60));
}

TEST_F(CharacterTemplate, AJumpThatNeverFindsGroundStaysInTheJumpState) {
  place(true, 1.0f);  // the strip ends just ahead: a gap
  c->charJump();
  ASSERT_TRUE(until("jump", 20));
  // The runner has to fall 2.2 units below the ground top of -2.3. The frame cap keeps a runner
  // that somehow finds footing from looping forever, and the final check then reports it.
  while (characterBody().position().y > -4.5f && engine.time().frameCount < 2000) {
    frames(1);
    ASSERT_EQ(state(), "jump");
    // Checked on every frame, because a grounded trigger set even once in the gap would start a
    // landing in the air.
    ASSERT_FALSE(characterAnimator().isTriggerSet("grounded"));
  }
  EXPECT_LT(characterBody().position().y, -4.5f);
}

TEST_F(CharacterTemplate, DuringTheHurtStateJumpsAreRefusedAndSlidesStillWork) {
  place();
  sensor("rock", {0.8f, kStandingY}, {0.3f, 0.4f}, content::layer::kObstacles);
  ASSERT_TRUE(until("hurt", 30));
  EXPECT_TRUE(charscript::isOnHurtAnim);
  const float rising = characterBody().velocity().y;
  c->charJump();
  EXPECT_FALSE(characterAnimator().isTriggerSet("jump"));
  // Exact equality is right here: no frame runs between the two readings, so only charJump itself
  // could have changed the speed.
  EXPECT_EQ(characterBody().velocity().y, rising);

  ASSERT_TRUE(until("jump", 60)) << "the hurt state ends in the air or on landing";
  EXPECT_FALSE(charscript::isOnHurtAnim);
  ASSERT_TRUE(until("run", 90));
  // The runner has moved on by now, so the second obstacle is placed relative to its current
  // position.
  sensor("log", {characterBody().position().x + 0.8f, kStandingY}, {0.3f, 0.4f}, content::layer::kObstacles);
  ASSERT_TRUE(until("hurt", 30));
  // Waiting for the ground makes the command a slide; given in the air it would be a dive and the
  // slide state would not follow.
  for (int i = 0; i < 90 && !charscript::grounded; ++i) frames(1);
  c->charSlide();
  EXPECT_TRUE(charscript::slide);
  EXPECT_TRUE(until("slide", 3)) << "a slide cuts the hurt state short";
  EXPECT_FALSE(charscript::isOnHurtAnim);
}

// Taking off from the run and being hit keep the standing circles (a smaller first circle would
// sink the runner while hurt); a jump or a hit that cuts a slide short frees the slide.
TEST_F(CharacterTemplate, TakeOffAndHurtKeepTheStandingCirclesAndFreeASlideTheyCutShort) {
  place();
  c->charJump();
  ASSERT_TRUE(until("takeoff", 3));
  EXPECT_FLOAT_EQ(radius1(), 0.32f);
  ASSERT_TRUE(until("run", 120));
  sensor("rock", {characterBody().position().x + 0.8f, kStandingY}, {0.3f, 0.4f}, content::layer::kObstacles);
  ASSERT_TRUE(until("hurt", 30));
  // The length of the hurt state is not fixed here, so the radius is checked on each frame it
  // lasts, for up to 20 frames.
  for (int i = 0; i < 20 && state() == "hurt"; ++i) {
    EXPECT_FLOAT_EQ(radius1(), 0.32f);
    frames(1);
  }
  ASSERT_TRUE(until("run", 120));
  // The first pass cuts the slide short with a jump, the second with a hit. Each ends back in run,
  // so the next one starts from a standing character.
  for (bool byJump : {true, false}) {
    c->charSlide();
    ASSERT_TRUE(until("sliding", 20));
    if (byJump) {
      c->charJump();
    } else {
      // The box reaches from 0.25 below to 0.05 above the standing height, low enough to meet
      // circles that have shrunk to 0.24.
      sensor("log", {characterBody().position().x + 0.6f, kStandingY - 0.1f}, {0.3f, 0.3f}, content::layer::kObstacles);
    }
    // The slide flag is released by the state change, not by the command, so a few frames must
    // pass before it is read.
    frames(4);
    EXPECT_FALSE(charscript::slide) << (byJump ? "jump" : "hit");
    ASSERT_TRUE(until("run", 150));
    EXPECT_FLOAT_EQ(radius1(), 0.32f);
    EXPECT_FLOAT_EQ(radius2(), 0.32f);
  }
}

TEST_F(CharacterTemplate, DeathHoldsCommandsBackAndTheReviveStartsClean) {
  place();
  c->health = 0.0f;
  ASSERT_TRUE(until("die", 15));
  EXPECT_TRUE(until("dead", 60));
  c->charJump();  // commands still reach the character while it lies dead
  c->charSlide();
  frames(10);
  EXPECT_EQ(state(), "dead");

  // The reset comes after the afterlife trigger is set, so resetCharacter must drop the jump and
  // slide asked for above yet leave that trigger standing, or revive would never begin.
  c->setEnabled(true);
  c->health = 100.0f;
  characterAnimator().setTrigger("afterlife");
  c->resetCharacter();
  EXPECT_TRUE(until("revive", 3));
  EXPECT_TRUE(until("run", 40)) << "no leftover jump or slide plays out";
}

TEST_F(CharacterTemplate, TheAuraPopsTheShieldAndAddsTheMagnet) {
  place();
  engine::GameObject& aura = c->charAnim->gameObject();
  c->shieldSet(true);
  frames(30);
  EXPECT_EQ(c->charAnim->currentStateName(), "shield");
  EXPECT_TRUE(aura.findChild("bubble")->activeSelf());
  EXPECT_FALSE(aura.findChild("sparks")->activeSelf());
  c->magnetSet(true);
  frames(30);
  EXPECT_EQ(c->charAnim->currentStateName(), "both");
  EXPECT_TRUE(aura.findChild("sparks")->activeSelf());
  // magnetSet(false) is not called first, so this pins down that dropping the shield alone
  // switches the whole aura object off.
  c->shieldSet(false);
  EXPECT_FALSE(aura.activeSelf());
}

TEST_F(CharacterTemplate, FadingTheCharactersSpriteFadesEveryPart) {
  place();
  runner->getComponent<engine::SpriteRenderer>()->setAlpha(0.25f);
  frames(1);
  for (auto* part : runner->getComponentsInChildren<engine::SpriteRenderer>(true)) {
    // The runner's own sprite is the source of the fade and was set directly, so only the other
    // parts prove that the value was passed on.
    if (&part->gameObject() == runner) continue;
    EXPECT_FLOAT_EQ(part->alpha(), 0.25f) << part->gameObject().name();
  }
  runner->getComponent<engine::SpriteRenderer>()->setAlpha(1.0f);
  frames(1);
  EXPECT_FLOAT_EQ(runner->findChild("art")->findChild("pose")->getComponent<engine::SpriteRenderer>()->alpha(), 1.0f);
}

TEST_F(CharacterTemplate, TheCameraRisesOverARaisedBaseAndSettlesBack) {
  engine::GameObject& camera = content::placeRunCamera(engine.scene(), 0.0f, 0);
  // Both strips have the same top, so the lift depends on the layer underfoot and not on height.
  // place() is not used because it lays one ordinary strip and passes no camera.
  ground(-20.0f, 8.0f, kGroundTop, content::layer::kSecondBase);
  ground(8.0f, 400.0f);
  runner = &content::placeCharacter(engine.scene(), {0.0f, kGroundTop}, &camera);
  characterObject_ = runner;
  charscript::runFriction = 0.0f;
  // At about 6.4 units a second the runner is near x = 6.4 after these 60 frames, still short of
  // the edge at 8. The next 120 frames carry it well past.
  frames(60);
  EXPECT_NEAR(camera.transform().position().y, content::run_camera::kShortLift, 1e-3f);
  frames(120);  // runs onto ordinary ground
  EXPECT_NEAR(camera.transform().position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace run_test
