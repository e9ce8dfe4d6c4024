#pragma once
// A boost badge drifting across the menu from right to left on the "powerups" layer, bobbing
// gently; past the left edge it comes round again from the right at a new height. The menu
// character's eye follows it while it crosses the character's view.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace content {

class DriftingBoost final : public engine::Behaviour {
 public:
  float speed = 0.9f;        ///< units per second, leftward
  float bobHeight = 0.25f;   ///< units
  float bobSeconds = 3.0f;   ///< one bob up and down
  float leftEdge = -11.5f;   ///< past this it comes round again
  float rightEdge = 11.5f;
  float lowest = -1.2f, highest = 2.6f;

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> body_;
  float phase_ = 0.0f;
};

}  // namespace content
