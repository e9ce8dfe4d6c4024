#pragma once
// The run speed: on every third frame the character's horizontal speed is set from the miles
// covered (faster mile by mile), plus the speed-run bonus while it runs, and the speed is fed
// back into the level controller's distance counter. The vertical speed is left as the physics
// and the jump made it; between those frames the body moves unhindered.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

class charVelocityController : public engine::Behaviour {
 public:
  /// The base run speed last computed, units per second; 0 until the first computation.
  float curvel = 0.0f;
  /// The speed-run bonus is on.
  bool velocityValinc = false;
  /// The controller that started last; empty once its scene is gone.
  static inline engine::Ref<charVelocityController> instance;
  /// The rigid body of this object.
  engine::Ref<engine::Rigidbody> body;
  /// The bonus, units per second.
  float velocityVal = 0.0f;
  /// The speed is recomputed on every third frame.
  const int intervalHIGH = 3;

  /// Units per second at distance 0, and the gain per mile.
  static constexpr float baseSpeed = 6.4f;
  static constexpr float milesPerSpeedUnit = 20.0f;
  /// Horizontal speed over this is the distance added per fixed step, in miles.
  static constexpr float speedPerMileStep = 20000.0f;

 protected:
  void start() override;
  void update() override;

 private:
  void recompute();
};
