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
  /// An animator and whether it is switched on. One switched off while the pass runs keeps its
  /// place, marked off, so the pass can go on by index; the pass drops it at its end unless it
  /// was switched on again meanwhile. One switched on during the pass is added behind the ones
  /// the pass walks, which start in the next frame.
  struct Entry {
    Ref<Animator> animator;
    bool registered;
  };

  std::vector<Entry> animators_;
  bool inPass_ = false;
  bool removedInPass_ = false;
};

}  // namespace engine
