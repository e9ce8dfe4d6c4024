/*
 * Keeps a list of animators and steps the switched-on ones by index, so the list must not shrink
 * while a pass runs. During a pass, removal therefore only marks entries, and the end of the pass
 * erases marked and dead ones together.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine&) {}

void AnimationSystem::add(Animator& animator) {
  // An animator switched off and on again within one pass still has its marked entry; reusing it
  // avoids a second entry, which would update it twice a frame.
  for (Entry& e : animators_)
    if (e.animator.get() == &animator) {
      e.registered = true;
      return;
    }
  animators_.push_back({Ref<Animator>(animator), true});
}

void AnimationSystem::remove(Animator& animator) {
  if (!inPass_) {
    std::erase_if(animators_, [&](const Entry& e) { return e.animator.get() == &animator || !e.animator; });
    return;
  }
  for (Entry& e : animators_)
    if (e.animator.get() == &animator) e.registered = false;
  removedInPass_ = true;
}

std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(
      std::count_if(animators_.begin(), animators_.end(), [](const Entry& e) { return e.registered && e.animator; }));
}

void AnimationSystem::animate(Engine& engine, float dt) {
  const TimeState& time = engine.time();
  inPass_ = true;
  // By index and up to the count at the start: the list grows while animators are switched on.
  const std::size_t count = animators_.size();
  bool gone = false;
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i].animator.get();
    // An entry whose animator no longer exists may never have been marked by remove, so it is
    // noted here to trigger the sweep below.
    gone = gone || !a;
    if (!a || !animators_[i].registered || !a->isActiveAndEnabled()) continue;
    if (a->updateMode() == AnimatorUpdateMode::UnscaledTime) {
      a->update(time.unscaledDeltaTime);
    } else if (time.timeScale > 0.0f) {  // read each time: an event may pause the game
      a->update(dt);
    }
  }
  inPass_ = false;
  if (gone || removedInPass_) std::erase_if(animators_, [](const Entry& e) { return !e.registered || !e.animator; });
  removedInPass_ = false;
}

}  // namespace engine
