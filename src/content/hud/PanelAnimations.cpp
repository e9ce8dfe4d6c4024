/*
 * Defines animator controllers in code, as clips of keyframes joined by transitions. Tracks
 * address objects by path from the animated root, with an empty path for the root itself, so the
 * child names used by the panel builders must match. Controllers without parameters are built once
 * and shared; those that depend on arguments are built anew for each call.
 */
#include "content/hud/PanelAnimations.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WidgetBindings.h"

namespace content::panel_animations {
namespace {

using engine::AnimationClip;
using engine::Vec2;

engine::PropertyBinding<float> spriteAlpha() {
  // The unary plus turns the captureless lambda into a plain function pointer. An object without a
  // sprite is skipped.
  return {"spriteAlpha", +[](engine::GameObject& o, float a) {
            if (auto* sprite = o.getComponent<engine::SpriteRenderer>()) sprite->setAlpha(a);
          }};
}

}  // namespace

engine::AnimatorControllerPtr comeIn(float dimAlpha, ComeInHook hook) {
  auto c = std::make_shared<engine::AnimatorController>("panelComeIn");
  auto in = std::make_shared<AnimationClip>("in", kComeInSeconds);
  in->track<float>("", engine::bindings::graphicAlpha(), {{0.0f, 0.0f}, {0.3f, dimAlpha}});
  // The card overshoots to 1.05 before settling at 1, while its group is already fully opaque at
  // 0.2 seconds.
  in->scale("card", {{0.0f, {0.62f, 0.62f}}, {0.26f, {1.05f, 1.05f}}, {0.38f, {1.0f, 1.0f}}});
  in->track<float>("card", engine::bindings::canvasGroupAlpha(), {{0.0f, 0.0f}, {0.2f, 1.0f}});
  // The buttons stay inactive for the first 0.4 seconds, so they can't be pressed while the card
  // is still growing. Their own pop fills the remaining 0.15.
  in->active("card/buttons", {{0.0f, false}, {kButtonsAt, true}});
  in->scale("card/buttons", {{kButtonsAt, {0.7f, 0.7f}}, {0.5f, {1.08f, 1.08f}}, {kComeInSeconds, {1.0f, 1.0f}}});
  // The hook fires at 0.54 seconds, just inside the 0.55-second clip, so it comes before the
  // switch to "shown".
  if (hook) in->event(kComeInSeconds - 0.01f, hook, "cameIn");
  // A single key per track holds the end pose of "in". These values must equal that clip's last
  // keys, or the panel would jump at the transition.
  auto shown = std::make_shared<AnimationClip>("shown", 1.0f);
  shown->track<float>("", engine::bindings::graphicAlpha(), {{0.0f, dimAlpha}});
  shown->scale("card", {{0.0f, {1.0f, 1.0f}}});
  shown->track<float>("card", engine::bindings::canvasGroupAlpha(), {{0.0f, 1.0f}});
  c->addState("in", in);
  c->addState("shown", shown);
  c->addTransition("in", "shown").exitTime(1.0f);
  return c;
}

engine::AnimatorControllerPtr promptPop() {
  // The static is initialised on the first call, and later calls return the same controller, so a
  // change made to it would reach each of its users.
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("promptPop");
    auto pop = std::make_shared<AnimationClip>("pop", 0.35f);
    pop->scale("", {{0.0f, {0.3f, 0.3f}}, {0.22f, {1.1f, 1.1f}}, {0.35f, {1.0f, 1.0f}}});
    // The looping clip begins and ends at scale 1, which is also where "pop" ends, so neither the
    // transition nor the repeat shows a step.
    auto breathe = std::make_shared<AnimationClip>("breathe", 1.4f, true);
    breathe->scale("", {{0.0f, {1.0f, 1.0f}}, {0.7f, {1.04f, 1.04f}}, {1.4f, {1.0f, 1.0f}}});
    c->addState("pop", pop);
    c->addState("breathe", breathe);
    c->addTransition("pop", "breathe").exitTime(1.0f);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr invitePulse() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("invitePulse");
    auto pulse = std::make_shared<AnimationClip>("pulse", 1.6f, true);
    pulse->scale("watchvideo", {{0.0f, {1.0f, 1.0f}}, {0.8f, {1.05f, 1.05f}}, {1.6f, {1.0f, 1.0f}}});
    c->addState("pulse", pulse);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr loadingPulse() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("loadingPulse");
    auto pulse = std::make_shared<AnimationClip>("pulse", 1.2f, true);
    pulse->scale("logo", {{0.0f, {1.0f, 1.0f}}, {0.6f, {1.04f, 1.04f}}, {1.2f, {1.0f, 1.0f}}});
    c->addState("pulse", pulse);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr particleFade(float lifeSeconds) {
  auto c = std::make_shared<engine::AnimatorController>("particleFade");
  auto fade = std::make_shared<AnimationClip>("fade", lifeSeconds);
  // Most of the fade falls in the second half: with a life of 2 seconds, alpha is 0.85 after 1
  // second and 0 after 2.
  fade->track<float>("", spriteAlpha(), {{0.0f, 1.0f}, {lifeSeconds * 0.5f, 0.85f}, {lifeSeconds, 0.0f}});
  c->addState("fade", fade);
  return c;
}

}  // namespace content::panel_animations
