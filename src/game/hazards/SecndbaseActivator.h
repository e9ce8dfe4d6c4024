#pragma once
// The pass-through zone under a raised base: while the runner is inside it, the runner and the
// raised bases (layer 20) do not collide, so a jump from below rises through the slab instead
// of stopping dead against its underside, and a runner under a low slab can still jump an
// obstacle. The zone stops just below the slab's top, so a runner that rose through lands on
// the top, and one standing on the top is outside it.
//
// The switch is process-wide. It goes off when a collider of the runner (tag "Player") enters
// a zone and on again when the last of the runner's colliders has left every zone, so the two
// circles of the runner and neighbouring zones of one group count as one passage. A zone that
// is removed (or a scene that is unloaded) with the runner inside leaves the switch off until
// the next leave of some zone.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

class SecndbaseActivator : public engine::Behaviour {
 public:
  /// The character's layer and the raised bases' layer whose contacts the zone switches.
  static constexpr int runnerLayer = 0;
  static constexpr int baseLayer = 20;

  /// Whether the runner passes through raised bases now.
  static bool passingThrough();

 protected:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  struct Stay {
    engine::Ref<SecndbaseActivator> zone;
    engine::Ref<engine::Collider> runner;
  };
  /// Which of the runner's colliders is inside which zone.
  static std::vector<Stay>& inside();
};
