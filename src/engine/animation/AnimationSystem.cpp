#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine&) {}

void AnimationSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.emplace_back(animator);
  markInPass(animator, true);
}

void AnimationSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator || !a; });
  markInPass(animator, false);
}

// An animator leaves the system when it is switched off, which it always is before it goes, so
// the pass can hold plain pointers.
void AnimationSystem::markInPass(const Animator& animator, bool registered) {
  if (!inPass_) return;
  for (PassEntry& e : pass_)
    if (e.animator == &animator) e.registered = registered;
}

std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto& a) { return bool(a); }));
}

void AnimationSystem::animate(Engine& engine, float dt) {
  const TimeState& time = engine.time();
  pass_.clear();
  for (const Ref<Animator>& ref : animators_)
    if (Animator* a = ref.get()) pass_.push_back({a, true});
  inPass_ = true;
  for (const PassEntry& e : pass_) {
    Animator* a = e.animator;
    if (!e.registered || !a->isActiveAndEnabled()) continue;
    if (a->updateMode() == AnimatorUpdateMode::UnscaledTime) {
      a->update(time.unscaledDeltaTime);
    } else if (time.timeScale > 0.0f) {
      a->update(dt);
    }
  }
  inPass_ = false;
  pass_.clear();
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
