#pragma once
// A rigid body: makes its object (and the colliders on it and on its children) move under the
// physics. Its object's transform follows the body after each fixed step; moving the transform
// from game code teleports the body.
//
// Units: world units, seconds, degrees. Forces act for one fixed step (velocity change =
// force x step / mass, 0.02 s a step); impulses change the velocity at once (impulse / mass).
// Settings made while the component is disabled are kept and apply when it is enabled again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BehaviourList.h"

class b2Body;

namespace engine {

class Physics;
class Collider;

enum class BodyType : std::uint8_t {
  Dynamic,    ///< moved by forces, gravity and contacts
  Kinematic,  ///< moved only by its velocity and by game code; pushes dynamic bodies
  Static,     ///< does not move in the simulation
};

enum class ForceMode : std::uint8_t {
  Force,    ///< acts during the next fixed step: velocity change = force x step / mass
  Impulse,  ///< changes the velocity at once: velocity change = impulse / mass
};

/// Degrees of freedom held fixed by the simulation (game code may still move the transform).
enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezeRotation = 1u << 2,
  FreezePosition = FreezePositionX | FreezePositionY,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return RigidbodyConstraints(~unsigned(a) & unsigned(RigidbodyConstraints::FreezeAll));
}
constexpr bool has(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (unsigned(set) & unsigned(flag)) != 0;
}

enum class RigidbodyInterpolation : std::uint8_t {
  None,         ///< the transform shows the pose of the last fixed step
  Interpolate,  ///< between steps the transform shows the pose blended between the last two
};

class Rigidbody final : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  BodyType bodyType() const { return type_; }
  /// Any change of type discards the forces added since the last step; a change to static
  /// also stops the body. Touching pairs carry on across the change.
  void setBodyType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  /// Kinematic (true) or dynamic (false).
  void setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  /// Mass in mass units (default 1); must be above 0. The colliders' shapes place the centre of
  /// mass and give the inertia (triggers do not count).
  float mass() const { return mass_; }
  void setMass(float mass);
  /// Rotational inertia about the centre of mass, from the solid colliders' shapes scaled to
  /// the mass (0 when the rotation is frozen or there is no solid shape).
  float inertia() const;
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// Linear and angular damping (drag), per second.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  /// Units per second. Setting a velocity wakes the body.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  /// The body's pose after the last step (the transform may show an interpolated one).
  Vec2 position() const;
  float rotation() const;
  /// The centre of mass in world units.
  Vec2 worldCenterOfMass() const;

  RigidbodyConstraints constraints() const { return constraints_; }
  /// Added and removed at run time; a frozen axis keeps the value it has when the step begins.
  void setConstraints(RigidbodyConstraints constraints);

  /// Force in world space at the centre of mass.
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Force in the body's own space (turned with the body) at the centre of mass.
  void addRelativeForce(Vec2 force, ForceMode mode = ForceMode::Force);
  /// Force in world space at a world point: also turns the body.
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  /// Torque counter-clockwise: angular velocity change (radians/s) = torque x step / inertia.
  void addTorque(float torque, ForceMode mode = ForceMode::Force);

  /// A sleeping body is not simulated until a force, a velocity, a contact with an awake body
  /// or wakeUp() wakes it. Bodies never fall asleep by themselves.
  bool isSleeping() const;
  bool isAwake() const { return !isSleeping(); }
  void sleep();
  void wakeUp();

  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void setInterpolation(RigidbodyInterpolation mode);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  friend class ContactTracker;

  void clearPendingForces();

  BodyType type_ = BodyType::Dynamic;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Kept while there is no simulated body, restored when there is one again.
  Vec2 velocity_{};
  float angularVelocity_ = 0.0f;  // radians per second
  bool sleeping_ = false;

  // Forces added since the last step, applied just before it.
  Vec2 pendingForce_{};
  float pendingTorque_ = 0.0f;

  // Owned by Physics while the component is live.
  Physics* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;  // the colliders that belong to it
  std::size_t index_ = 0;
  unsigned syncedVersion_ = 0;  // transform version written or read by the physics
  bool massDirty_ = false;
  // The last step left it where Box2D had it: it stands where its transform puts it.
  bool leftAside_ = false;
  // Pose at the start of the last step (for interpolation and frozen axes).
  Vec2 previousPosition_{};
  float previousAngle_ = 0.0f;
  BehaviourList receivers_;  // its object's behaviours, for contact reports
};

}  // namespace engine
