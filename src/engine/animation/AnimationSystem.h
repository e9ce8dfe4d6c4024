#pragma once
// Runs every live animator once per frame in the animate phase: game time for animators in the
// normal update mode (they stand still while the time scale is 0), real time for those in
// unscaled mode. Animators switched on during the pass start in the next frame.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class Engine;

class AnimationSystem final : public System {
 public:
  explicit AnimationSystem(Engine& engine);

  void animate(Engine& engine, float dt) override;

  /// Animators switched on now.
  std::size_t animatorCount() const;

  // Called by Animator when it is switched on and off.
  void add(Animator& animator);
  void remove(Animator& animator);

 private:
  /// An animator as the running pass sees it: switched off (and so possibly destroyed) since
  /// the pass began, it is skipped unless switched on again.
  struct PassEntry {
    Animator* animator;
    bool registered;
  };
  void markInPass(const Animator& animator, bool registered);

  std::vector<Ref<Animator>> animators_;
  std::vector<PassEntry> pass_;
  bool inPass_ = false;
};

}  // namespace engine
