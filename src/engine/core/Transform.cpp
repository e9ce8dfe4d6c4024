/*
 * Maintains local poses and derives world poses by walking up the parent links. Setters update the
 * local matrix first, then call touched(), which moves the version, stamp and tree counters that
 * caches compare. World setters convert through the parent and end in the local setters, so they
 * are counted the same way.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine Affine::inverse() const {
  float det = determinant();
  // A map that flattens the plane, such as one with a zero scale, has no inverse; the identity is
  // returned instead.
  if (std::fabs(det) < 1e-12f) return {};
  float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The inverse turn and scale must also undo the offset: scale 2 with tx 6 gives scale 0.5 with
  // tx -3, taking 10 back to 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

namespace {
std::uint64_t g_changeCount = 0;
std::uint64_t g_lastStamp = 0;
}  // namespace

void Transform::touched() {
  ++ownVersion_;
  ++g_changeCount;
  // Stamps come from one counter shared by all transforms, so the newest change on a path has its
  // largest stamp.
  ownStamp_ = ++g_lastStamp;
  treeChanged();
}

void Transform::reparented() { ownStamp_ = ++g_lastStamp; }

void Transform::parentChanged() {
  GameObject* parent = owner_.parent();
  parent_ = parent ? &parent->transform() : nullptr;
}

void Transform::treeChanged() {
  ++treeVersion_;
  for (Transform* p = parent_; p; p = p->parent_) ++p->treeVersion_;
}

std::uint64_t Transform::changeCount() { return g_changeCount; }

void Transform::setLocalPosition(Vec2 p) {
  local_.tx = p.x;
  local_.ty = p.y;
  touched();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  const float r = degrees * kDegToRad;
  cos_ = std::cos(r);
  sin_ = std::sin(r);
  refreshLocalMatrix();
  touched();
}

void Transform::setLocalScale(Vec2 s) {
  localScale_ = s;
  refreshLocalMatrix();
  touched();
}

void Transform::setFlip(bool flipX, bool flipY) {
  flipX_ = flipX;
  flipY_ = flipY;
  refreshLocalMatrix();
  touched();
}

Vec2 Transform::positionUnderParent() const {
  Vec2 p = localPosition();
  for (const Transform* parent = parent_; parent; parent = parent->parent_) p = parent->local_.apply(p);
  return p;
}

void Transform::setPosition(Vec2 world) {
  setLocalPosition(parent_ ? parent_->worldMatrix().inverse().apply(world) : world);
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) {
    // Two flips amount to a half turn, so only a single one reverses the angle: local 10 under a
    // parent at 30 with flipX gives 20.
    bool mirrored = t->flipX_ != t->flipY_;
    r = (mirrored ? -r : r) + t->localRotation_;
  }
  return r;
}

void Transform::setRotation(float worldDegrees) {
  if (!parent_) {
    setLocalRotation(worldDegrees);
    return;
  }
  float parentRotation = parent_->rotation();
  bool mirrored = parent_->worldMatrix().determinant() < 0;
  float local = worldDegrees - parentRotation;
  setLocalRotation(mirrored ? -local : local);
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

}  // namespace engine
