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
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animator>> snapshot_;
};

}  // namespace engine
