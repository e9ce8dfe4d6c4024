#pragma once
// Sideways drift of a pick-up: when it starts (only if enabled then), it sets its body's
// velocity to `diff` (0.07 across is sped up to 0.12) and removes itself; the drift then goes
// on as physics allows.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/hazards/SideDrift.h"

namespace engine {
class Rigidbody;
class Transform;
}

class sidemovement : public engine::Behaviour, public SideDrift {
 public:
  /// The drift velocity (template data); cleared by drift stoppers and the climax.
  engine::Vec2 diff{};
  engine::Vec2 val{};
  /// Its own object and body.
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Rigidbody> rigidbody;

  static constexpr float slowDrift = 0.07f;
  static constexpr float drift = 0.12f;

 protected:
  void start() override;
};
