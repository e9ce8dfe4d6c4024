#pragma once
// What a behaviour learns when a solid contact begins or ends (onCollisionEnter / Exit).
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// Seen from the receiving side: `collider` is the other collider, `ownCollider` the receiver's.
/// The pointers are valid during the callback; keep a Ref to hold on to them.
struct Collision {
  Collider* collider = nullptr;        ///< the other collider
  Rigidbody* rigidbody = nullptr;      ///< the other collider's body; null when it is static
  Collider* ownCollider = nullptr;     ///< the receiver's collider in this contact
  Rigidbody* ownRigidbody = nullptr;   ///< the receiver's body; null when it is static
  /// The first contact point, in world units, as the contact began (on exit: the same point).
  Vec2 point{};
  /// Unit normal at `point`, pointing from the other collider toward the receiver's (a body
  /// landing on the ground sees (0, 1)).
  Vec2 normal{};
  /// Velocity of the other body relative to the receiver's (other - own) at `point`, in
  /// units per second, as the contact began, before the solver resolved it.
  Vec2 relativeVelocity{};

  /// The other collider's object.
  GameObject& gameObject() const;
};

}  // namespace engine
