#include "content/CharacterAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include "content/CharacterPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/charFromJump.h"
#include "game/run/charFromSLIDE.h"
#include "game/run/charOnJump.h"
#include "game/run/charOnJumpDeformScript.h"
#include "game/run/charOnSlide.h"
#include "game/run/charSimpleRotateScript.h"
#include "game/run/charToSlide.h"
#include "game/run/charscript.h"

namespace content::character_animation {
namespace {

using engine::AnimationClip;
using engine::Keyframe;
using engine::Vec2;
using Clip = std::shared_ptr<AnimationClip>;
using F = std::vector<Keyframe<float>>;

// The pose at rest: feet 0.32 below the body's centre, on the ground under the 0.32 circles.
constexpr Vec2 kStand{0.0f, -0.32f};
// Sliding circles are 0.24, so the centre sits 0.08 lower and the feet must rise to match.
constexpr Vec2 kSlideStand{0.0f, -0.24f};
// The legs hang from the hips; they swing by turning (forward is counter-clockwise).
constexpr Vec2 kFrontHip{0.05f, 0.215f};
constexpr Vec2 kBackHip{-0.04f, 0.215f};
constexpr Vec2 kLift{0.0f, 0.05f};

Clip clip(const char* name, float length, bool loop = false) { return std::make_shared<AnimationClip>(name, length, loop); }

/// Multiplies the body's colour without touching its opacity, which the death fade owns.
engine::PropertyBinding<engine::Color> tint() {
  return {"tint", +[](engine::GameObject& o, engine::Color c) {
            if (auto* sprite = o.getComponent<engine::SpriteRenderer>()) sprite->setColor(c.withAlpha(sprite->alpha()));
          }};
}

template <void (charscript::*Sound)()>
void call(engine::GameObject& o) {
  if (auto* character = o.getComponent<charscript>()) (character->*Sound)();
}

/// Leg swings; the hips stay where they are unless a clip lifts them.
void legs(AnimationClip& c, F front, F back) {
  c.rotation(kFootFront, std::move(front));
  c.rotation(kFootBack, std::move(back));
  c.position(kFootFront, {{0.0f, kFrontHip}});
  c.position(kFootBack, {{0.0f, kBackHip}});
}

/// Both hips drawn up by `lift` (a tuck) from `from` to `to` seconds and held.
void tuck(AnimationClip& c, float from, float to, Vec2 lift) {
  c.position(kFootFront, {{from, kFrontHip}, {to, kFrontHip + lift}});
  c.position(kFootBack, {{from, kBackHip}, {to, kBackHip + lift}});
}

// Run: two strides per cycle. The legs scissor with the passing leg drawn up; the body dips and
// widens at each foot plant and stretches as it pushes off; the scarf flaps with the stride.
Clip run() {
  auto c = clip("run", 0.32f, true);
  c->rotation(kArt, {{0.0f, -7.0f}});
  c->position(kPose, {{0.0f, {0.0f, -0.32f}}, {0.08f, {0.0f, -0.335f}}, {0.16f, {0.0f, -0.29f}},
                      {0.24f, {0.0f, -0.335f}}, {0.32f, {0.0f, -0.32f}}});
  c->scale(kPose, {{0.0f, {0.98f, 1.03f}}, {0.08f, {1.07f, 0.93f}}, {0.12f, {0.96f, 1.06f}},
                   {0.16f, {0.98f, 1.03f}}, {0.24f, {1.07f, 0.93f}}, {0.28f, {0.96f, 1.06f}},
                   {0.32f, {0.98f, 1.03f}}});
  c->rotation(kFootFront, {{0.0f, 42.0f}, {0.08f, 5.0f}, {0.16f, -42.0f}, {0.24f, 0.0f}, {0.32f, 42.0f}});
  c->rotation(kFootBack, {{0.0f, -42.0f}, {0.08f, 0.0f}, {0.16f, 42.0f}, {0.24f, 5.0f}, {0.32f, -42.0f}});
  c->position(kFootFront, {{0.0f, kFrontHip}, {0.16f, kFrontHip}, {0.24f, kFrontHip + kLift}, {0.32f, kFrontHip}});
  c->position(kFootBack, {{0.0f, kBackHip}, {0.08f, kBackHip + kLift}, {0.16f, kBackHip}, {0.32f, kBackHip}});
  c->rotation(kScarf, {{0.0f, 6.0f}, {0.08f, -6.0f}, {0.16f, 8.0f}, {0.24f, -5.0f}, {0.32f, 6.0f}});
  c->event(0.02f, call<&charscript::stepSound1>, "stepSound1");
  c->event(0.18f, call<&charscript::stepSound2>, "stepSound2");
  return c;
}

// Take-off: a quick crouch and a long stretch, so the jump reads before the body even moves.
Clip takeoff() {
  auto c = clip("takeoff", 0.1f);
  c->rotation(kArt, {{0.0f, -4.0f}, {0.1f, -10.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {1.2f, 0.8f}}, {0.04f, {0.86f, 1.2f}}, {0.1f, {0.88f, 1.18f}}});
  legs(*c, {{0.0f, 10.0f}, {0.1f, -30.0f}}, {{0.0f, -10.0f}, {0.1f, -48.0f}});
  c->rotation(kScarf, {{0.0f, 0.0f}, {0.1f, -18.0f}});
  c->event(0.0f, call<&charscript::jumpsound>, "jumpsound");
  return c;
}

// Airborne: the stretch eases into a tuck at the top and the body tips back as it falls.
Clip airborne() {
  auto c = clip("airborne", 0.6f);
  c->rotation(kArt, {{0.0f, -10.0f}, {0.3f, 0.0f}, {0.6f, 7.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {0.88f, 1.18f}}, {0.3f, {1.04f, 0.97f}}, {0.6f, {0.96f, 1.05f}}});
  c->rotation(kFootFront, {{0.0f, -30.0f}, {0.3f, 38.0f}, {0.6f, 18.0f}});
  c->rotation(kFootBack, {{0.0f, -48.0f}, {0.3f, 12.0f}, {0.6f, -12.0f}});
  c->position(kFootFront, {{0.0f, kFrontHip}, {0.3f, kFrontHip + kLift}, {0.6f, kFrontHip}});
  c->position(kFootBack, {{0.0f, kBackHip}, {0.3f, kBackHip + kLift}, {0.6f, kBackHip}});
  c->rotation(kScarf, {{0.0f, -18.0f}, {0.3f, 4.0f}, {0.6f, 22.0f}});
  return c;
}

// The second jump: a forward somersault about the body's centre, tucked tight.
Clip flip() {
  auto c = clip("flip", 0.4f);
  c->rotation(kArt, {{0.0f, 0.0f}, {0.4f, -360.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {0.9f, 1.15f}}, {0.1f, {1.08f, 0.9f}}, {0.3f, {1.08f, 0.9f}}, {0.4f, {1.0f, 1.0f}}});
  c->rotation(kFootFront, {{0.0f, 20.0f}, {0.1f, 65.0f}, {0.3f, 65.0f}, {0.4f, 20.0f}});
  c->rotation(kFootBack, {{0.0f, 0.0f}, {0.1f, 50.0f}, {0.3f, 50.0f}, {0.4f, -10.0f}});
  tuck(*c, 0.0f, 0.1f, kLift * 1.4f);
  c->rotation(kScarf, {{0.0f, 10.0f}, {0.2f, 30.0f}, {0.4f, 10.0f}});
  return c;
}

// Landing: the body flattens on impact and springs back.
Clip land() {
  auto c = clip("land", 0.16f);
  c->rotation(kArt, {{0.0f, 4.0f}, {0.16f, -7.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {1.28f, 0.74f}}, {0.07f, {0.94f, 1.08f}}, {0.16f, {1.0f, 1.0f}}});
  legs(*c, {{0.0f, 30.0f}, {0.16f, 10.0f}}, {{0.0f, -30.0f}, {0.16f, -10.0f}});
  c->rotation(kScarf, {{0.0f, 20.0f}, {0.16f, 0.0f}});
  return c;
}

// Into the slide: low and long, leaning back, feet first.
Clip slideIn() {
  auto c = clip("slideIn", 0.1f);
  c->rotation(kArt, {{0.0f, -5.0f}, {0.1f, 12.0f}});
  c->position(kPose, {{0.0f, kStand}, {0.1f, kSlideStand}});
  c->scale(kPose, {{0.0f, {1.1f, 0.9f}}, {0.1f, {1.28f, 0.66f}}});
  legs(*c, {{0.0f, 10.0f}, {0.1f, 80.0f}}, {{0.0f, -10.0f}, {0.1f, 62.0f}});
  c->rotation(kScarf, {{0.0f, 0.0f}, {0.1f, 12.0f}});
  c->event(0.0f, call<&charscript::slideSound>, "slideSound");
  return c;
}

Clip sliding() {
  auto c = clip("sliding", 0.5f);
  c->rotation(kArt, {{0.0f, 12.0f}, {0.25f, 10.0f}, {0.5f, 12.0f}});
  c->position(kPose, {{0.0f, kSlideStand}});
  c->scale(kPose, {{0.0f, {1.28f, 0.66f}}, {0.25f, {1.25f, 0.69f}}, {0.5f, {1.28f, 0.66f}}});
  legs(*c, {{0.0f, 80.0f}, {0.25f, 76.0f}, {0.5f, 80.0f}}, {{0.0f, 62.0f}, {0.25f, 66.0f}, {0.5f, 62.0f}});
  c->rotation(kScarf, {{0.0f, 12.0f}, {0.12f, 18.0f}, {0.25f, 10.0f}, {0.37f, 18.0f}, {0.5f, 12.0f}});
  return c;
}

// Out of the slide: a springy rise back onto the feet.
Clip slideUp() {
  auto c = clip("slideUp", 0.14f);
  c->rotation(kArt, {{0.0f, 10.0f}, {0.14f, -7.0f}});
  c->position(kPose, {{0.0f, kSlideStand}, {0.07f, {0.0f, -0.28f}}, {0.14f, kStand}});
  c->scale(kPose, {{0.0f, {1.25f, 0.7f}}, {0.08f, {0.93f, 1.1f}}, {0.14f, {1.0f, 1.0f}}});
  legs(*c, {{0.0f, 80.0f}, {0.14f, 20.0f}}, {{0.0f, 62.0f}, {0.14f, -20.0f}});
  c->rotation(kScarf, {{0.0f, 12.0f}, {0.14f, 0.0f}});
  c->event(0.0f, call<&charscript::slideSoundStop>, "slideSoundStop");
  return c;
}

// The air-dive: nose down and stretched like a falling drop, legs trailing.
Clip dive() {
  auto c = clip("dive", 0.14f);
  c->rotation(kArt, {{0.0f, -10.0f}, {0.06f, -32.0f}, {0.14f, -28.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {1.1f, 0.9f}}, {0.06f, {0.8f, 1.24f}}, {0.14f, {0.84f, 1.2f}}});
  legs(*c, {{0.0f, 0.0f}, {0.06f, -25.0f}}, {{0.0f, -10.0f}, {0.06f, -40.0f}});
  c->rotation(kScarf, {{0.0f, 10.0f}, {0.14f, 40.0f}});
  return c;
}

// Hurt: flattened by the hit, thrown back, and flashing red.
Clip hurt() {
  namespace colours = palette::character;
  auto c = clip("hurt", 0.45f);
  c->rotation(kArt, {{0.0f, 0.0f}, {0.08f, 28.0f}, {0.25f, -12.0f}, {0.45f, -7.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {1.35f, 0.68f}}, {0.1f, {0.85f, 1.18f}}, {0.25f, {1.08f, 0.94f}}, {0.45f, {1.0f, 1.0f}}});
  legs(*c, {{0.0f, 55.0f}, {0.2f, -20.0f}, {0.45f, 0.0f}}, {{0.0f, 35.0f}, {0.2f, 25.0f}, {0.45f, 0.0f}});
  c->rotation(kScarf, {{0.0f, 35.0f}, {0.25f, -10.0f}, {0.45f, 0.0f}});
  c->track(kPose, tint(),
           {{0.0f, colours::hurt}, {0.08f, colours::white}, {0.16f, colours::hurt}, {0.24f, colours::white},
            {0.32f, colours::hurt}, {0.45f, colours::white}},
           engine::Interpolation::Step);
  return c;
}

// Death: the runner topples backwards and lies flat while the HUD fades it.
Clip die() {
  auto c = clip("die", 0.5f);
  c->rotation(kArt, {{0.0f, 0.0f}, {0.15f, 30.0f}, {0.5f, 95.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {1.3f, 0.72f}}, {0.15f, {0.9f, 1.12f}}, {0.5f, {1.05f, 0.95f}}});
  legs(*c, {{0.0f, 45.0f}, {0.5f, 20.0f}}, {{0.0f, 25.0f}, {0.5f, 5.0f}});
  c->rotation(kScarf, {{0.0f, 30.0f}, {0.5f, -20.0f}});
  c->track(kPose, tint(), {{0.0f, palette::character::white}}, engine::Interpolation::Step);
  return c;
}

Clip dead() {
  auto c = clip("dead", 1.0f);
  c->rotation(kArt, {{0.0f, 95.0f}});
  c->scale(kPose, {{0.0f, {1.05f, 0.95f}}});
  return c;
}

// Back to life: the runner pops up out of a squash.
Clip revive() {
  auto c = clip("revive", 0.4f);
  c->rotation(kArt, {{0.0f, 0.0f}, {0.4f, -7.0f}});
  c->position(kPose, {{0.0f, kStand}});
  c->scale(kPose, {{0.0f, {0.4f, 0.4f}}, {0.18f, {1.15f, 1.15f}}, {0.28f, {0.94f, 1.04f}}, {0.4f, {1.0f, 1.0f}}});
  legs(*c, {{0.0f, 0.0f}}, {{0.0f, 0.0f}});
  c->rotation(kScarf, {{0.0f, 0.0f}});
  c->track(kPose, tint(), {{0.0f, palette::character::white}}, engine::Interpolation::Step);
  return c;
}

template <class Hook>
std::shared_ptr<Hook> hook() {
  return std::make_shared<Hook>();
}

}  // namespace

engine::AnimatorControllerPtr characterController() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("CHARACTER");
    for (const char* t : {"jump", "slide", "jumpslide", "grounded", "deformjump", "die", "afterlife"}) c->addTrigger(t);
    c->addBool("slidecont");

    // One hook object serves every state it sits on.
    auto toSlide = hook<charToSlide>();
    auto onSlide = hook<charOnSlide>();
    auto fromSlide = hook<charFromSLIDE>();
    auto onJump = hook<charOnJump>();
    auto fromJump = hook<charFromJump>();
    auto hurtFlag = hook<charOnJumpDeformScript>();
    auto rotating = hook<charSimpleRotateScript>();

    c->addState("run", run());
    // The take-off holds long enough (6 frames) for the probe to see the feet leave the ground
    // before the jump state listens for a landing. Out of a slide it is a state of its own that
    // frees the slide; from the run it leaves the circles at their standing size.
    c->addState("takeoff", takeoff());
    c->addState("slidetakeoff", takeoff()).addBehaviour(fromSlide);
    c->addState("jump", airborne()).addBehaviour(onJump);
    c->addState("doublejump", flip()).addBehaviour(onJump).addBehaviour(rotating);
    c->addState("land", land()).addBehaviour(fromJump);
    c->addState("slide", slideIn()).addBehaviour(toSlide);
    c->addState("sliding", sliding()).addBehaviour(onSlide);
    c->addState("slideup", slideUp()).addBehaviour(fromSlide);
    // A dive keeps the 0.26 circle the dive command set; the one out of a slide must also free
    // the slide, so it is a state of its own.
    c->addState("airdive", dive());
    c->addState("slidedive", dive()).addBehaviour(fromSlide);
    // A hit keeps the standing circles; one that cuts a slide short also frees the slide.
    c->addState("hurt", hurt()).addBehaviour(hurtFlag);
    c->addState("slidehurt", hurt()).addBehaviour(hurtFlag).addBehaviour(fromSlide);
    c->addState("die", die()).addBehaviour(fromSlide);
    c->addState("dead", dead());
    c->addState("revive", revive());
    c->setDefaultState("run");

    c->addAnyStateTransition("die").trigger("die").canTransitionToSelf(false);
    // A hit while alive; the dead do not flinch.
    for (const char* alive : {"run", "takeoff", "slidetakeoff", "jump", "doublejump", "land", "slideup", "airdive",
                              "slidedive", "hurt", "slidehurt", "revive"})
      c->addTransition(alive, "hurt").trigger("deformjump");
    for (const char* sliding : {"slide", "sliding"}) c->addTransition(sliding, "slidehurt").trigger("deformjump");

    c->addTransition("run", "takeoff").trigger("jump");
    c->addTransition("run", "slide").trigger("slide");
    c->addTransition("run", "airdive").trigger("jumpslide");

    for (const char* rising : {"takeoff", "slidetakeoff"}) {
      c->addTransition(rising, "doublejump").trigger("jump");
      c->addTransition(rising, "airdive").trigger("jumpslide");
      c->addTransition(rising, "jump").exitTime(1.0f);
    }

    c->addTransition("jump", "land").trigger("grounded");
    c->addTransition("jump", "doublejump").trigger("jump");
    c->addTransition("jump", "airdive").trigger("jumpslide");

    c->addTransition("doublejump", "land").trigger("grounded");
    c->addTransition("doublejump", "airdive").trigger("jumpslide");
    c->addTransition("doublejump", "jump").exitTime(1.0f);

    c->addTransition("land", "takeoff").trigger("jump");
    c->addTransition("land", "slide").trigger("slide");
    c->addTransition("land", "airdive").trigger("jumpslide");
    c->addTransition("land", "run").exitTime(1.0f);

    c->addTransition("slide", "slidetakeoff").trigger("jump");
    c->addTransition("slide", "slidedive").trigger("jumpslide");
    c->addTransition("slide", "sliding").exitTime(1.0f);

    c->addTransition("sliding", "slidetakeoff").trigger("jump");
    c->addTransition("sliding", "slidedive").trigger("jumpslide");
    c->addTransition("sliding", "sliding").exitTime(1.0f).ifTrue("slidecont");
    c->addTransition("sliding", "slideup").exitTime(1.0f);

    c->addTransition("slideup", "takeoff").trigger("jump");
    c->addTransition("slideup", "slide").trigger("slide");
    c->addTransition("slideup", "airdive").trigger("jumpslide");
    c->addTransition("slideup", "run").exitTime(1.0f);

    for (const char* diving : {"airdive", "slidedive"}) {
      c->addTransition(diving, "doublejump").trigger("jump");
      c->addTransition(diving, "jump").exitTime(1.0f);
    }

    for (const char* hurting : {"hurt", "slidehurt"}) {
      c->addTransition(hurting, "slide").trigger("slide");
      c->addTransition(hurting, "airdive").trigger("jumpslide");
      c->addTransition(hurting, "jump").exitTime(1.0f);
    }

    c->addTransition("die", "revive").trigger("afterlife");
    c->addTransition("die", "dead").exitTime(1.0f);
    c->addTransition("dead", "revive").trigger("afterlife");
    // Commands given while dead are used up here, so none plays out after the revive.
    for (const char* stale : {"jump", "slide", "jumpslide", "grounded", "deformjump"})
      c->addTransition("dead", "dead").trigger(stale);

    c->addTransition("revive", "takeoff").trigger("jump");
    c->addTransition("revive", "slide").trigger("slide");
    c->addTransition("revive", "airdive").trigger("jumpslide");
    c->addTransition("revive", "run").exitTime(1.0f);
    return c;
  }();
  return shared;
}

// The aura --------------------------------------------------------------------------------------

namespace {

Clip auraClip(const char* name, float length, bool loop, bool bubble, bool sparks) {
  auto c = clip(name, length, loop);
  c->active(kBubble, {{0.0f, bubble}});
  c->active(kSparks, {{0.0f, sparks}});
  return c;
}

void bubblePulse(AnimationClip& c) {
  c.scale(kBubble, {{0.0f, {1.0f, 1.0f}}, {0.6f, {1.05f, 0.96f}}, {1.2f, {1.0f, 1.0f}}});
}

void sparksOrbit(AnimationClip& c) { c.rotation(kSparks, {{0.0f, 0.0f}, {1.2f, -360.0f}}); }

}  // namespace

engine::AnimatorControllerPtr auraController() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("aura");
    c->addBool("shield").addBool("magnet").addTrigger("shieldset").addTrigger("magnetset");

    c->addState("idle", auraClip("auraIdle", 1.0f, true, false, false));
    auto shieldPop = clip("shieldPop", 0.3f);
    shieldPop->active(kBubble, {{0.0f, true}});
    shieldPop->scale(kBubble, {{0.0f, {0.2f, 0.2f}}, {0.15f, {1.2f, 1.2f}}, {0.3f, {1.0f, 1.0f}}});
    c->addState("shieldPop", shieldPop);
    auto magnetPop = clip("magnetPop", 0.3f);
    magnetPop->active(kSparks, {{0.0f, true}});
    magnetPop->scale(kSparks, {{0.0f, {1.8f, 1.8f}}, {0.3f, {1.0f, 1.0f}}});
    magnetPop->rotation(kSparks, {{0.0f, 90.0f}, {0.3f, 0.0f}});
    c->addState("magnetPop", magnetPop);
    auto shield = auraClip("shield", 1.2f, true, true, false);
    bubblePulse(*shield);
    c->addState("shield", shield);
    auto magnet = auraClip("magnet", 1.2f, true, false, true);
    sparksOrbit(*magnet);
    magnet->scale(kSparks, {{0.0f, {1.0f, 1.0f}}});
    c->addState("magnet", magnet);
    auto both = auraClip("shieldAndMagnet", 1.2f, true, true, true);
    bubblePulse(*both);
    sparksOrbit(*both);
    c->addState("both", both);
    c->setDefaultState("idle");

    c->addAnyStateTransition("shieldPop").trigger("shieldset");
    c->addAnyStateTransition("magnetPop").trigger("magnetset");
    c->addTransition("shieldPop", "both").exitTime(1.0f).ifTrue("magnet");
    c->addTransition("shieldPop", "shield").exitTime(1.0f);
    c->addTransition("magnetPop", "both").exitTime(1.0f).ifTrue("shield");
    c->addTransition("magnetPop", "magnet").exitTime(1.0f);
    c->addTransition("idle", "both").ifTrue("shield").ifTrue("magnet");
    c->addTransition("idle", "shield").ifTrue("shield");
    c->addTransition("idle", "magnet").ifTrue("magnet");
    return c;
  }();
  return shared;
}

}  // namespace content::character_animation
