#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine&) {}

void AnimationSystem::add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.emplace_back(animator);
}

void AnimationSystem::remove(Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.get() == &animator || !a; });
}

std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto& a) { return bool(a); }));
}

void AnimationSystem::animate(Engine& engine, float dt) {
  const TimeState& time = engine.time();
  snapshot_ = animators_;
  for (const Ref<Animator>& ref : snapshot_) {
    Animator* a = ref.get();
    if (!a || !a->isActiveAndEnabled()) continue;
    if (a->updateMode() == AnimatorUpdateMode::UnscaledTime) {
      a->update(time.unscaledDeltaTime);
    } else if (time.timeScale > 0.0f) {
      a->update(dt);
    }
  }
  snapshot_.clear();
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
