/*
 * Builds the controllers that animate HUD widgets through their colour, font size or scale. Each
 * function assembles its controller on the first call and returns that shared one afterwards, so a
 * change to a returned controller reaches its other users too. The health bar follows a float, the
 * points and the badge wait for triggers, and the heartbeat loops with no input.
 */
#include "content/hud/HudAnimations.h"

#include <memory>

#include "content/hud/HudPalette.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/WidgetBindings.h"

namespace content::hud_animations {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Vec2;
namespace colours = content::palette::hud;

// Wraps one colour track in a clip; a single key gives a constant colour for the whole length.
std::shared_ptr<AnimationClip> colourClip(const char* name, float length, bool loop,
                                          std::vector<engine::Keyframe<Color>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->track<Color>("", engine::bindings::graphicColor(), std::move(keys));
  return clip;
}

std::shared_ptr<AnimationClip> scaleClip(const char* name, float length, bool loop,
                                         std::vector<engine::Keyframe<Vec2>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, length, loop);
  clip->scale("", std::move(keys));
  return clip;
}

}  // namespace

engine::AnimatorControllerPtr healthBar() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("healthBar");
    // Starting at 100 keeps the bar green until a lower health value arrives.
    c->addFloat("health", 100.0f);
    c->addState("healthy", colourClip("healthy", 1.0f, false, {{0.0f, colours::health}}));
    c->addState("tired", colourClip("tired", 1.0f, false, {{0.0f, colours::healthMid}}));
    // The last key repeats the first, so the loop pulses without a jump.
    c->addState("low", colourClip("low", 0.6f, true,
                                  {{0.0f, colours::healthLow}, {0.3f, colours::hurt.withAlpha(0.55f)},
                                   {0.6f, colours::healthLow}}));
    c->setDefaultState("healthy");
    c->addTransition("healthy", "tired").less("health", 60.0f);
    c->addTransition("tired", "healthy").greater("health", 60.0f);
    c->addTransition("tired", "low").less("health", 30.0f);
    // Recovery climbs through tired: a rise from 12 to 100 goes from low to tired, then from tired
    // to healthy.
    c->addTransition("low", "tired").greater("health", 30.0f);
    // A big hit can take health from 80 to 20 at once. Both this transition and the one to tired
    // then apply, and either way the bar ends in low, as tired also leaves below 30.
    c->addTransition("healthy", "low").less("health", 30.0f);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr points() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("points");
    c->addTrigger("textenlarge");
    c->addTrigger("hitoccured");
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f);
    idle->track<float>("", engine::bindings::textFontSize(), {{0.0f, kPointsFontSize}});
    idle->track<Color>("", engine::bindings::graphicColor(), {{0.0f, colours::accent}});
    auto enlarge = std::make_shared<AnimationClip>("enlarge", 0.3f);
    // The size peaks at 67.5, which is 1.35 times 50, and returns to 50 to meet idle without a
    // step.
    enlarge->track<float>("", engine::bindings::textFontSize(),
                          {{0.0f, kPointsFontSize}, {0.1f, kPointsFontSize * 1.35f}, {0.3f, kPointsFontSize}});
    enlarge->track<Color>("", engine::bindings::graphicColor(),
                          {{0.0f, colours::accent}, {0.1f, colours::ink}, {0.3f, colours::accent}});
    auto hit = std::make_shared<AnimationClip>("hit", 0.45f);
    hit->track<Color>("", engine::bindings::graphicColor(),
                      {{0.0f, colours::hurt}, {0.3f, colours::hurt}, {0.45f, colours::accent}});
    // Starts shrunk to 42.5 and grows back, while the colour holds until 0.3 and then turns to the
    // accent.
    hit->track<float>("", engine::bindings::textFontSize(),
                      {{0.0f, kPointsFontSize * 0.85f}, {0.45f, kPointsFontSize}});
    c->addState("idle", idle);
    c->addState("enlarge", enlarge);
    c->addState("hit", hit);
    c->addAnyStateTransition("hit").trigger("hitoccured");
    c->addAnyStateTransition("enlarge").trigger("textenlarge");
    c->addTransition("enlarge", "idle").exitTime(1.0f);
    c->addTransition("hit", "idle").exitTime(1.0f);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr badge() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("badge");
    c->addTrigger("fire");
    // Zero scale hides the badge while its object stays active, so its animator can still receive
    // the trigger.
    c->addState("hidden", scaleClip("hidden", 1.0f, false, {{0.0f, {0.0f, 0.0f}}}));
    // Overshoots to 1.3, holds full size from 0.24 to 1.05, then shrinks to zero, the scale of
    // hidden.
    c->addState("pop", scaleClip("pop", 1.3f, false,
                                 {{0.0f, {0.2f, 0.2f}}, {0.12f, {1.3f, 1.3f}}, {0.24f, {1.0f, 1.0f}},
                                  {1.05f, {1.0f, 1.0f}}, {1.3f, {0.0f, 0.0f}}}));
    c->addAnyStateTransition("pop").trigger("fire");
    c->addTransition("pop", "hidden").exitTime(1.0f);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr heartbeat() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("heartbeat");
    // Two beats, the second weaker, then a rest from 0.42 to 0.8; equal end keys keep the loop
    // smooth, at 75 double beats a minute.
    c->addState("beat", scaleClip("beat", 0.8f, true,
                                  {{0.0f, {1.0f, 1.0f}},
                                   {0.08f, {1.3f, 1.3f}},
                                   {0.18f, {1.0f, 1.0f}},
                                   {0.28f, {1.2f, 1.2f}},
                                   {0.42f, {1.0f, 1.0f}},
                                   {0.8f, {1.0f, 1.0f}}}));
    return c;
  }();
  return shared;
}

}  // namespace content::hud_animations
