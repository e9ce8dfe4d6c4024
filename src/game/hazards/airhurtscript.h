#pragma once
// An air hazard: thrown left towards the runner at 4 units per second with a spin. It only
// switches its sound on (when sound effects are on); while hazard sounds are silenced
// (`deactivate`) it keeps the sound off.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class airhurtscript : public engine::Behaviour {
 public:
  /// Hazard sounds off: written by pause, the settings and the level-complete flow.
  static inline bool deactivate = false;
  /// Its rigid body (taken at start).
  engine::Ref<engine::Rigidbody> body;
  /// The spin given at start, as a one-step torque (template data).
  float torque = 0.0f;

  static constexpr float speed = 4.0f;

 protected:
  void start() override;
  void update() override;
};
