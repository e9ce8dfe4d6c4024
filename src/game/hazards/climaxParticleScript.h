#pragma once
// A soul particle of the climax. Once the character's magnet area has touched it, it is pulled
// towards the character, harder the farther it is, until the collapse begins; then physics
// alone moves it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class climaxControl;

namespace engine {
class Rigidbody;
}

class climaxParticleScript : public engine::Behaviour {
 public:
  /// The character's object, set by the climax.
  engine::Ref<engine::GameObject> charPos;
  engine::Vec2 tempPos{};
  /// Homing on.
  bool move = false;
  engine::Ref<climaxControl> control;
  engine::Ref<engine::Rigidbody> body;
  /// The body's velocity seen last frame.
  engine::Vec2 vel{};

  /// Pull per unit of distance.
  static constexpr float pull = 10.0f;

 protected:
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
};
