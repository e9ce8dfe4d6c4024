/*
 * Keeps a body's settings and motion in plain fields and mirrors them into the Box2D body while
 * one exists, so the setters also work before enabling. Enabling and disabling register the
 * component with Physics. Velocities are then read back from Box2D, and poses too unless the body
 * is left aside. Continuous forces only gather here until the next step, while impulses act on the
 * Box2D body at once. Angles and angular velocities are degrees at the interface and radians
 * inside.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {


// Turns counterclockwise for positive angles: (1, 0) by a quarter turn gives (0, 1).
Vec2 rotated(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

constexpr float kMinimumMass = 1e-4f;

}  // namespace

Rigidbody::~Rigidbody() {
  if (physics_) physics_->removeBody(*this);
}

void Rigidbody::onEnable() { engine().system<Physics>().addBody(*this); }

void Rigidbody::onDisable() {
  if (physics_) physics_->removeBody(*this);
}

void Rigidbody::setBodyType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  // Forces gathered under the old type must not act under the new one.
  clearPendingForces();
  if (type == BodyType::Static) {
    velocity_ = {};
    angularVelocity_ = 0.0f;
  }
  if (body_) physics_->applyBodyType(*this);
}

void Rigidbody::setMass(float mass) {
  // The test is negated because every comparison with NaN is false. The floor also keeps the
  // division by mass_ in addForce finite.
  if (!(mass > kMinimumMass)) mass = kMinimumMass;  // also catches NaN
  mass_ = mass;
  if (body_) physics_->applyMass(*this);
}

float Rigidbody::inertia() const {
  if (!body_ || body_->GetType() != b2_dynamicBody) return 0.0f;
  b2Vec2 c = body_->GetLocalCenter();
  // Box2D gives the inertia about the body's origin, so the parallel axis term is taken off to get
  // it about the centre of mass. With mass 2, centre (3, 0) and 20 from Box2D, the result is 20 -
  // 2 * 9 = 2. The clamp absorbs rounding below zero.
  return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
}

void Rigidbody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody::setDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

Vec2 Rigidbody::velocity() const { return body_ ? toVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vec2 velocity) {
  if (type_ == BodyType::Static) return;
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(toB2(velocity));
}

float Rigidbody::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
  if (type_ == BodyType::Static || has(constraints_, RigidbodyConstraints::FreezeRotation)) return;
  angularVelocity_ = degreesPerSecond * kDegToRad;
  if (body_) body_->SetAngularVelocity(angularVelocity_);
}

// While the body is left aside its pose is taken from the transform instead of Box2D.
Vec2 Rigidbody::position() const { return body_ && !leftAside_ ? toVec(body_->GetPosition()) : transform().position(); }

float Rigidbody::rotation() const { return body_ && !leftAside_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

// A body left aside is kinematic: its centre is its origin.
Vec2 Rigidbody::worldCenterOfMass() const { return body_ && !leftAside_ ? toVec(body_->GetWorldCenter()) : position(); }

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  bool fixed = has(constraints, RigidbodyConstraints::FreezeRotation);
  if (fixed) angularVelocity_ = 0.0f;
  if (body_ && body_->IsFixedRotation() != fixed) {
    body_->SetFixedRotation(fixed);
    physics_->applyMass(*this);  // SetFixedRotation recomputes the mass from the shapes
  }
}

void Rigidbody::addForce(Vec2 force, ForceMode mode) {
  if (type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Force) {
    pendingForce_ += force;
  } else if (body_) {
    body_->ApplyLinearImpulseToCenter(toB2(force), true);
  } else {
    // With no Box2D body yet, the impulse becomes a velocity change: 6 at mass 2 adds 3 units per
    // second.
    velocity_ += force / mass_;
  }
}

void Rigidbody::addRelativeForce(Vec2 force, ForceMode mode) {
  addForce(rotated(force, rotation() * kDegToRad), mode);
}

void Rigidbody::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse && body_) {
    body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    return;
  }
  // The remaining cases split into a push through the centre and a torque from the 2D cross
  // product: arm (2, 0) with force (0, 3) gives 6, counterclockwise.
  Vec2 arm = worldPoint - worldCenterOfMass();
  addForce(force, mode);
  addTorque(arm.x * force.y - arm.y * force.x, mode);
}

void Rigidbody::addTorque(float torque, ForceMode mode) {
  if (type_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Force) {
    pendingTorque_ += torque;
  } else if (body_) {
    body_->ApplyAngularImpulse(torque, true);
  }
}

bool Rigidbody::isSleeping() const {
  if (!body_) return sleeping_;
  // A static body never counts as sleeping, whatever its awake flag says.
  return body_->GetType() != b2_staticBody && !body_->IsAwake();
}

void Rigidbody::sleep() {
  sleeping_ = true;
  velocity_ = {};
  angularVelocity_ = 0.0f;
  clearPendingForces();
  if (body_) body_->SetAwake(false);
}

void Rigidbody::wakeUp() {
  sleeping_ = false;
  if (body_) body_->SetAwake(true);
}

void Rigidbody::setInterpolation(RigidbodyInterpolation mode) {
  if (mode == interpolation_) return;
  interpolation_ = mode;
  // Leaving interpolation: show the real pose at once, unless game code has moved the object.
  if (mode == RigidbodyInterpolation::None && body_ && transform().version() == syncedVersion_)
    physics_->writePose(*this, toVec(body_->GetPosition()), body_->GetAngle());
}

void Rigidbody::clearPendingForces() {
  pendingForce_ = {};
  pendingTorque_ = 0.0f;
}

}  // namespace engine
