#pragma once
// A menu energy dot: it drifts slowly at random. A dot nearly at rest sideways, or touching
// something, gets a small random push; its speed stays within 0.3 on each axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class MainEneryDotscript : public engine::Behaviour {
 public:
  static constexpr float maxSpeed = 0.3f;
  /// Below this sideways speed a dot is pushed again.
  static constexpr float restingSpeed = 0.1f;

  /// A push as the dots get it: each axis a random real in [-0.1, 0.1], times 100.
  static engine::Vec2 randomPush();

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionExit(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Rigidbody> body;
  int touching_ = 0;
};
