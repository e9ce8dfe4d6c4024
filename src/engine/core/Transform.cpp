#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
  float det = determinant();
  if (std::fabs(det) < 1e-12f) return {};
  float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

namespace {
std::uint64_t g_changeCount = 0;
std::uint64_t g_lastStamp = 0;
}  // namespace

Rect Affine::boundsOf(const Rect& r) const {
  const Vec2 corners[4] = {apply({r.x, r.y}), apply({r.xMax(), r.y}), apply({r.xMax(), r.yMax()}),
                           apply({r.x, r.yMax()})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Transform::touched() {
  ++ownVersion_;
  ++g_changeCount;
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
  localPosition_ = p;
  touched();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  const float r = degrees * kDegToRad;
  cos_ = std::cos(r);
  sin_ = std::sin(r);
  touched();
}

void Transform::setLocalScale(Vec2 s) {
  localScale_ = s;
  touched();
}

void Transform::setFlip(bool flipX, bool flipY) {
  flipX_ = flipX;
  flipY_ = flipY;
  touched();
}

Affine Transform::localMatrix() const {
  const float cs = cos_, sn = sin_;
  float sx = localScale_.x * (flipX_ ? -1.0f : 1.0f);
  float sy = localScale_.y * (flipY_ ? -1.0f : 1.0f);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, localPosition_.x, localPosition_.y};
}

Affine Transform::worldMatrix() const {
  Affine m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec2 Transform::position() const {
  Vec2 p = localPosition_;
  for (const Transform* parent = parent_; parent; parent = parent->parent_) p = parent->localMatrix().apply(p);
  return p;
}

void Transform::setPosition(Vec2 world) {
  setLocalPosition(parent_ ? parent_->worldMatrix().inverse().apply(world) : world);
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) {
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
