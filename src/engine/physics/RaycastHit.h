#pragma once
// One hit of a line cast.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

struct RaycastHit {
  Ref<Collider> collider;    ///< the collider hit; reads empty once it is destroyed
  Ref<Rigidbody> rigidbody;  ///< its body; empty for a static collider
  Vec2 point{};              ///< where the line enters the collider (the start, if inside)
  /// Surface normal at `point`; for a collider that contains the start, the reversed line
  /// direction.
  Vec2 normal{};
  float fraction = 0.0f;     ///< 0 at the line's start, 1 at its end
  float distance = 0.0f;     ///< from the start to `point`, in world units

  explicit operator bool() const { return bool(collider); }
  /// The hit collider's object, or null once it is gone.
  GameObject* gameObject() const;
};

}  // namespace engine
