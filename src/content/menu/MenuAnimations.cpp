/*
 * Builds the menu's animator controllers in code, as clips of keyframes joined by transitions.
 * Parameters start a slide or a blink, and exit times carry the states on from there. The side
 * panel and the blink are each built once and shared by all callers, while the score pulse is
 * built anew for each call because the font size is written into its keys.
 */
#include "content/menu/MenuAnimations.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/WidgetBindings.h"
#include "game/menus/ScoreTextEnlarge.h"
#include "game/menus/SlidepanelReverse.h"
#include "game/menus/scrollervisiblity.h"

namespace content::menu_animations {
namespace {

using engine::AnimationClip;
using engine::Vec2;

constexpr Vec2 kIn{-kPanelMargin, 0.0f};
// The panel's full width plus 40, so x runs from 500 when out to -36 when in.
constexpr Vec2 kOut{kPanelWidth + 40.0f, 0.0f};

std::shared_ptr<AnimationClip> slideClip(const char* name, float length, std::vector<engine::Keyframe<Vec2>> keys) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->track<Vec2>("", engine::bindings::anchoredPosition(), std::move(keys));
  return clip;
}

}  // namespace

engine::AnimatorControllerPtr sidePanel() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("sidePanel");
    c->addBool("slide");
    const float t = kSlideSeconds;
    c->addState("out", slideClip("out", 1.0f, {{0.0f, kOut}}));
    // The panel overshoots before it settles: at 0.224 of the 0.28 seconds it is at x -50, 14 past
    // its resting place, and then it eases back to -36.
    c->addState("slideIn", slideClip("slideIn", t, {{0.0f, kOut}, {t * 0.8f, kIn + Vec2{-14.0f, 0.0f}}, {t, kIn}}));
    c->addState("in", slideClip("in", 1.0f, {{0.0f, kIn}}));
    c->addState("slideOut", slideClip("slideOut", t, {{0.0f, kIn}, {t, kOut}}))
        .addBehaviour(std::make_shared<scrollervisiblity>());
    // The start is fixed at half a panel width from the resting place, x 194, wherever slideIn had
    // got to. It takes 0.168 seconds to reach 500.
    c->addState("slideBack", slideClip("slideBack", t * 0.6f, {{0.0f, kIn + Vec2{kPanelWidth * 0.5f, 0.0f}}, {t * 0.6f, kOut}}))
        .addBehaviour(std::make_shared<SlidepanelReverse>());
    c->setDefaultState("out");
    c->addTransition("out", "slideIn").ifTrue("slide");
    // Clearing "slide" during slideIn goes to slideBack; once the panel is in, it goes to
    // slideOut. Neither of those states looks at "slide", so setting it again midway has no effect
    // until "out" is reached.
    c->addTransition("slideIn", "slideBack").ifFalse("slide");
    c->addTransition("slideIn", "in").exitTime(1.0f);
    c->addTransition("in", "slideOut").ifFalse("slide");
    c->addTransition("slideOut", "out").exitTime(1.0f);
    c->addTransition("slideBack", "out").exitTime(1.0f);
    return c;
  }();
  return shared;
}

engine::AnimatorControllerPtr scorePulse(float fontSize) {
  // Both bindings look up the hook on the animated object at each write, and do nothing if it has
  // none.
  const engine::PropertyBinding<float> size{"val", [](engine::GameObject& o, float v) {
                                              if (auto* hook = o.getComponent<ScoreTextEnlarge>()) hook->val = v;
                                            }};
  const engine::PropertyBinding<bool> sizing{"activatechange", [](engine::GameObject& o, bool on) {
                                               if (auto* hook = o.getComponent<ScoreTextEnlarge>()) hook->activatechange = on;
                                             }};
  auto c = std::make_shared<engine::AnimatorController>("scorePulse");
  auto pulse = std::make_shared<AnimationClip>("pulse", 0.9f);
  // A font size of 48 grows to 62.4 at 0.35 seconds and is back at 48 by 0.9.
  pulse->track<float>("", size, {{0.0f, fontSize}, {0.35f, fontSize * 1.3f}, {0.9f, fontSize}});
  pulse->track<bool>("", sizing, {{0.0f, true}, {0.9f, false}});
  auto rest = std::make_shared<AnimationClip>("rest", 1.0f);
  // Resting keeps the flag off, so the size is marked as changing during the pulse alone.
  rest->track<bool>("", sizing, {{0.0f, false}});
  c->addState("pulse", pulse);
  c->addState("rest", rest);
  // The pulse is the starting state and nothing leads back from "rest", so it plays once for each
  // start of the animator.
  c->setDefaultState("pulse");
  c->addTransition("pulse", "rest").exitTime(1.0f);
  return c;
}

engine::AnimatorControllerPtr blink() {
  static const engine::AnimatorControllerPtr shared = [] {
    auto c = std::make_shared<engine::AnimatorController>("menuEye");
    c->addTrigger("closeEye");
    auto open = std::make_shared<AnimationClip>("open", 1.0f);
    open->active("lid", {{0.0f, false}});
    auto shut = std::make_shared<AnimationClip>("blink", 0.16f);
    // The lid shows for 0.16 seconds. The "open" clip hides it too, so the eye is open from the
    // first frame and after each blink.
    shut->active("lid", {{0.0f, true}, {0.16f, false}});
    c->addState("open", open);
    c->addState("blink", shut);
    c->setDefaultState("open");
    c->addTransition("open", "blink").trigger("closeEye");
    c->addTransition("blink", "open").exitTime(1.0f);
    return c;
  }();
  return shared;
}

}  // namespace content::menu_animations
