/*
 * Runs the character: commands, ground contact, health, hits and death. Jump and slide commands
 * turn into forces and animator triggers, and the animation states answer by resizing the circles
 * and clearing the slide and hurt flags. A ground probe, made on some frames only, decides whether
 * a command acts as on the ground or in the air and re-arms obstacle damage. Running and hits
 * lower the health; an empty one, a fall or a cliff ends in triggerDead, which hands over to the
 * HUD, and resetCharacter undoes its physical effects.
 */
#include "game/run/charscript.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/run/Collectable.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"

namespace {

/// The shortest text that reads back as the same float ("0", "14.6").
std::string general(float value) {
  // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

constexpr float kStartHealth = 95.0f;
constexpr float kMaxHealth = 100.0f;
constexpr float kSecondJumpHealth = 60.0f;
constexpr float kObstacleDamage = 21.0f;
constexpr float kFallDeathHeight = -5.0f;
constexpr float kRisingSpeed = 0.1f;  // a probe hit while rising this fast is not a landing

// Forces act for one fixed step: with mass 1, 730 is a take-off at 14.6 units per second.
constexpr engine::Vec2 kJumpForce{0.0f, 730.0f};
// By the same rule 850 gives 17 units per second, 550 gives 11, the dive 12 downward and the hurt
// hop 9.
constexpr engine::Vec2 kBoostedJumpForce{0.0f, 850.0f};
constexpr engine::Vec2 kSecondJumpForce{0.0f, 550.0f};
constexpr engine::Vec2 kDiveForce{0.0f, -600.0f};
constexpr engine::Vec2 kHurtHopForce{0.0f, 450.0f};
constexpr float kDiveRadius = 0.26f;

}  // namespace

// Start and the frame schedule ----------------------------------------------------------------

void charscript::start() {
  defaultPos = transform().position().y;
  // The animation states, the swipe code and the tutorial reach the character through this
  // reference, so the character started last receives their calls.
  script.reset(this);
  step.clear();
  // The sound roles index this list, so the order of the audio sources on the object decides which
  // sound each role plays.
  for (engine::AudioSource* source : gameObject().getComponents<engine::AudioSource>()) step.emplace_back(source);
  if (Vibration::create) vibrator = Vibration::create();

  drained = true;
  jumpojump = false;
  health = kStartHealth;
  shield = true;
  doublescore = false;
  noBandAid = true;
  sndjump = false;

  groundLayer_ = engine::Physics::layerNamed("ground");
  secondBaseLayer_ = engine::Physics::layerNamed("2ndbase");
  powerupsLayer_ = engine::Physics::layerNamed("powerups");
  cliffDetectLayer_ = engine::Physics::layerNamed("cliffdetect");
  obstaclesLayer_ = engine::Physics::layerNamed("obstacles");
  // Each mask holds one bit, so for two different layers the sum p1 + p2 in probeGround equals
  // their union.
  p1 = static_cast<int>(engine::LayerMask::of(groundLayer_).bits);
  p2 = static_cast<int>(engine::LayerMask::of(secondBaseLayer_).bits);

  auto circles = gameObject().getComponents<engine::CircleCollider>();
  // The order of the circles matters: diving, rising out of a slide and dying act on the first one
  // alone.
  collider.reset(circles.size() > 0 ? circles[0] : nullptr);
  collider2.reset(circles.size() > 1 ? circles[1] : nullptr);
  grounded = true;
  animator.reset(gameObject().getComponent<engine::Animator>());
  body.reset(gameObject().getComponent<engine::Rigidbody>());
  slide = slide2 = false;

  if (engine::GameObject* canvas = engine::findObject("Canvas")) GameUI.reset(canvas->getComponent<RunHud>());
}

void charscript::update() {
  const std::int64_t frame = engine::Time::frameCount();
  if (frame % intervalLOW == 0) {
    // The run animation speeds up with the run.
    if (animator && body) animator->setSpeed(body->velocity().x / 80.0f + 1.0f);
    checkHealthAndFall();
  }
  if (frame % intervalVERY_HIGH == 0) probeGround();
}

void charscript::fixedUpdate() {
  // Drains per fixed step, not per frame, so the loss does not depend on the frame rate; clearing
  // noBandAid stops it.
  if (noBandAid) health -= runFriction;
}

// Ground ----------------------------------------------------------------------------------------

void charscript::probeGround() {
  // Without a probe point grounded keeps its last value.
  if (!groundPoint) return;
  auto found = engine::Physics::current().linecast(transform().position(), groundPoint->transform().position(),
                                                   engine::LayerMask(static_cast<std::uint32_t>(p1 + p2)));
  hit = found ? *found : engine::RaycastHit{};
  if (!hit) {
    grounded = false;
    // A miss proves the runner has left the ground of the last hit, so the next contact may re-arm
    // damage.
    awaitingLiftOff_ = false;
    return;
  }
  // Touching ground again re-arms obstacle damage; not the ground the runner was hit on, which
  // the hurt hop has not left yet: the second circle would find the obstacle once more.
  if (!awaitingLiftOff_) drained = true;
  // Just after a take-off the line can still reach the ground; returning here keeps that from
  // counting as a landing and leaves grounded as it was.
  if (body && body->velocity().y >= kRisingSpeed) return;
  grounded = true;
  standOn(hit.collider->layer());
}

engine::Animator* charscript::cameraAnimator() {
  engine::GameObject* cam = camera.get();
  if (!cam) return nullptr;
  // The animator is looked up again only when the camera object changes or the cached animator is
  // gone, not on every landing probe.
  if (cam != cameraSeen_.get() || !cameraAnimator_) {
    cameraSeen_.reset(cam);
    cameraAnimator_.reset(cam->getComponent<engine::Animator>());
  }
  return cameraAnimator_.get();
}

void charscript::standOn(int layer) {
  engine::Animator* cameraAnimator = this->cameraAnimator();
  const bool onBase = layer == secondBaseLayer_;
  if (onBase) engine::Log::debug("2ndbase");
  // Despite its name the flag is true on ground other than the second base; charJump requires it
  // for the boosted jump.
  scndbase = !onBase;
  if (cameraAnimator) shortParameter_.setBool(*cameraAnimator, onBase);
  auto setStep = [this](int source, int clip) {
    // A source missing from the object is skipped, so fewer audio sources only mean fewer step
    // sounds.
    if (static_cast<std::size_t>(source) < step.size() && step[static_cast<std::size_t>(source)])
      step[static_cast<std::size_t>(source)]->setClip(stepAudio[static_cast<std::size_t>(clip)]);
  };
  if (onBase) {
    setStep(stepA, 2);
    setStep(stepB, 3);
  } else {
    setStep(stepB, 0);
    setStep(stepA, 1);
  }
}

// Commands ----------------------------------------------------------------------------------------

void charscript::zeroVerticalVelocity() {
  // Needs a body: callers check for one first. The horizontal speed is kept, so a jump does not
  // slow the run.
  engine::Vec2 v = body->velocity();
  body->setVelocity({v.x, 0.0f});
}

void charscript::takeOff() {
  zeroVerticalVelocity();
  // Kinematic and back drops every force still pending (a second jump command of this frame, a
  // dive, the landing lift), so a jump sets the take-off speed and nothing adds to it.
  body->setKinematic(true);
  body->setKinematic(false);
}

bool charscript::timeStandsStill() { return engine::Time::timeScale() == 0.0f; }

void charscript::charJump() {
  // While time stands still (a panel) a command would only pile up forces for the resume.
  if (isOnHurtAnim || !body || timeStandsStill()) return;
  if (grounded) {
    if (animator) animator->setTrigger("jump");
    // Must come before the force is added, since takeOff would drop the new jump's force as well.
    takeOff();
    engine::Log::debug("CHAR_JUMP SWIPE " + general(body->velocity().y));
    if (jumpojump && scndbase) {
      body->addForce(kBoostedJumpForce);
      swipesound();
    } else {
      body->addRelativeForce(kJumpForce);
    }
    // Arms one jump in the air. It stays armed until that jump is made, and the air jump needs
    // more than 60 health: exactly 60 is not enough.
    sndjump = true;
  } else if (sndjump && health > kSecondJumpHealth) {
    if (animator) animator->setTrigger("jump");
    takeOff();
    body->addForce(kSecondJumpForce);
    sndjump = false;
  }
}

void charscript::charSlide() {
  if (timeStandsStill()) return;
  if (grounded) {
    // A slide command during a slide only requests a longer one: charOnSlide passes slide2 to the
    // animator, and charFromSLIDE clears slide once the slide is over.
    if (slide) {
      slide2 = true;
    } else {
      if (animator) animator->setTrigger("slide");
      slide = true;
    }
    slidesound();
  } else {
    // In the air the command becomes a dive: the first circle shrinks at once and the body is
    // pushed down. Neither slide flag is touched, so a slide can still start after landing.
    if (collider) collider->setRadius(kDiveRadius);
    if (animator) animator->setTrigger("jumpslide");
    if (body) body->addForce(kDiveForce);
    swipesound();
  }
}

void charscript::resetCharacter() {
  // Undoes what either kind of death did to the body and the first circle: the frozen height, the
  // disabled collider and its trigger mode. Health and this behaviour's enabled flag are left to
  // the caller.
  if (body) body->setConstraints(body->constraints() & ~engine::RigidbodyConstraints::FreezePositionY);
  if (collider) collider->setEnabled(true);
  transform().setPosition({transform().position().x, defaultPos});
  if (body) body->setVelocity({0.0f, 0.0f});
  if (collider) collider->setTrigger(false);
  awaitingLiftOff_ = false;
}

// Health, contacts and death ------------------------------------------------------------------

void charscript::checkHealthAndFall() {
  // Running out of health freezes the height and passes save as true; falling below -5 leaves the
  // body free to drop and passes false.
  if (health <= 0.0f)
    triggerDead(true, true);
  else if (health > kMaxHealth)
    health = kMaxHealth;
  if (transform().position().y < kFallDeathHeight) triggerDead(false, false);
}

void charscript::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  const int layer = other.layer();
  if (layer == powerupsLayer_) collect(object);
  if (layer == cliffDetectLayer_) triggerDead(false, false);
  // Both flags must be true for a hit to count: shield true means unprotected, and drained goes
  // false with each hit until the ground probe sets it again.
  if (layer == obstaclesLayer_ && shield && drained) hitObstacle();
}

void charscript::collect(engine::GameObject& pickup) {
  // Both circles of the character may touch a pick-up in the same step: it counts once.
  if (pickup.isMarkedForDestroy()) return;
  // The reaction is searched for from the first child downward; a pick-up without one is still
  // removed.
  Collectable* reaction = pickup.childCount() > 0 ? pickup.child(0).getComponentInChildren<Collectable>() : nullptr;
  if (reaction)
    reaction->react();
  else
    engine::Log::debug("pick-up without a reaction : " + pickup.name());
  engine::destroy(pickup);
}

void charscript::hitObstacle() {
  grounded = false;
  obshitedSound();
  drained = false;
  // Keeps probeGround from re-arming damage until the hop has carried the runner clear of the
  // ground.
  awaitingLiftOff_ = true;
  // Counting hits alone, 95 falls to 74, 53, 32, 11 and then -10, so the fifth hit kills, and
  // after the second the air jump is out of reach.
  health -= kObstacleDamage;
  playerinfo::obstaclehit += 1.0f;
  if (GameUI) GameUI->obshitoccured();
  if (body) {
    zeroVerticalVelocity();
    body->setAngularVelocity(0.0f);
    // Kinematic and back drops any force still pending, such as a jump of this frame.
    body->setKinematic(true);
    body->setKinematic(false);
    engine::Log::debug("CHAR_JUMP OBSTACLE " + general(body->inertia()));
    // Added after the kinematic switch, which would otherwise drop it too.
    body->addForce(kHurtHopForce);
  }
  if (playerinfo::data.vibration && vibrator) vibrator->Vibrate(100);
  if (animator) animator->setTrigger("deformjump");
}

void charscript::triggerDead(bool freezeY, bool save) {
  if (mainfile* controller = mainfile::MainFile.get()) controller->levelfailed = true;
  if (freezeY && body) body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezePositionY);
  if (animator) animator->setTrigger("die");
  setEnabled(false);
  // Only the first circle is switched off here; the second keeps its state.
  if (!save && collider) {
    // Drops through the ground.
    collider->setEnabled(false);
    collider->setTrigger(true);
  }
  if (GameUI) GameUI->savemescreen(save);
}

void charscript::generatehealth() { health = kMaxHealth; }

// Aura ----------------------------------------------------------------------------------------------

void charscript::magnetEnable() {
  if (charAnim) charAnim->gameObject().setActive(true);
}

void charscript::magnetDisable() {
  if (charAnim) charAnim->gameObject().setActive(false);
}

void charscript::shieldSet(bool val) {
  if (!charAnim) return;
  // The object is switched on before the parameters are set, so they reach an active animator.
  // Switching off returns early and leaves the parameters alone.
  charAnim->gameObject().setActive(val);
  if (!val) return;
  charAnim->setBool("shield", true);
  charAnim->setTrigger("shieldset");
}

void charscript::magnetSet(bool val) {
  if (!charAnim) return;
  charAnim->gameObject().setActive(val);
  if (!val) return;
  charAnim->setBool("magnet", true);
  charAnim->setTrigger("magnetset");
}

// Sounds --------------------------------------------------------------------------------------------

void charscript::playSound(int role) {
  // Sound effects switched off in the record, or a role without an audio source, leave the call
  // silent.
  if (!playerinfo::data.efx) return;
  if (static_cast<std::size_t>(role) >= step.size()) return;
  if (engine::AudioSource* source = step[static_cast<std::size_t>(role)].get()) source->play();
}

void charscript::stepSound1() { playSound(stepA); }
void charscript::stepSound2() { playSound(stepB); }
void charscript::powercatchSound() { playSound(powerCatch); }
void charscript::obshitedSound() { playSound(obstacleHit); }
void charscript::jumpsound() { playSound(jumpRole); }
void charscript::swipesound() { playSound(swipeRole); }
void charscript::slidesound() { playSound(slideRole); }

void charscript::EnergycatchSound(float vol) {
  if (!playerinfo::data.efx) return;
  if (static_cast<std::size_t>(energyCatch) >= step.size() || !step[energyCatch]) return;
  // A vol of 2 gives 0.6; from about 3.4 upward the result is above 1.
  step[energyCatch]->setVolume(vol / 10.0f * 3.0f);  // above 1 plays at full volume
  step[energyCatch]->play();
}
