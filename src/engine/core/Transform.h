#pragma once
// Position, rotation about z with mirror flips, and scale of a scene object, local to its
// parent and in the world. Rotations are in degrees, counter-clockwise.
#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// A 2D affine map: p' = (a c) p + (tx)
///                       (b d)     (ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const;
  /// The axis-aligned bounds of a rectangle seen through this map.
  Rect boundsOf(const Rect& r) const;
  float determinant() const { return a * d - b * c; }
};

// Walks up the tree (world poses, versions, stamps) read every transform above: each keeps its
// parent and everything such a walk reads in the first cache line of its own.
class alignas(64) Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { refreshLocalMatrix(); }

  Vec2 localPosition() const { return {local_.tx, local_.ty}; }
  void setLocalPosition(Vec2 p);
  /// Degrees about z.
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);
  /// Mirror flips: the object seen as turned half a turn about the y axis (flipX) or x axis.
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlip(bool flipX, bool flipY);

  /// Asked for all over the frame, mostly of objects with no parent: that case is inline.
  Vec2 position() const { return parent_ ? positionUnderParent() : localPosition(); }
  void setPosition(Vec2 world);
  /// World rotation in degrees: the sum of the rotations above, each turned by mirrors above it.
  float rotation() const;
  void setRotation(float worldDegrees);
  /// The product of the scales above, flips not included.
  Vec2 lossyScale() const;

  Affine localMatrix() const;
  Affine worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  /// The world direction of the object's local +x axis.
  Vec2 right() const { return worldMatrix().applyVector({1, 0}).normalized(); }
  Vec2 up() const { return worldMatrix().applyVector({0, 1}).normalized(); }
  void translate(Vec2 worldDelta) { setPosition(position() + worldDelta); }

  GameObject& gameObject() const { return owner_; }
  /// Counts changes made through this transform or one above it; lets caches tell a stale pose.
  unsigned version() const;
  /// Counts changes made through every transform; lets a cache skip a scan when nothing moved.
  static std::uint64_t changeCount();
  /// A number that grows whenever this transform's world pose may have changed: a change made
  /// through it or one above it, or a move to another parent. Unlike version() it never comes
  /// back to an earlier value, so a cache keyed on it cannot mistake a new pose for an old one.
  std::uint64_t poseStamp() const;
  /// Counts changes made through this transform or any below it, and changes to the objects
  /// and components below it (children moved in or out, components added or removed): lets a cache
  /// of the subtree (a laid-out canvas) tell it is stale.
  unsigned treeVersion() const { return treeVersion_; }
  /// Something on this object or below it changed other than a pose (a component switched on or
  /// off, a widget's rect): moves treeVersion() here and above.
  void treeChanged();

 private:
  friend class GameObject;
  friend class Scene;
  void touched();
  /// The object moved to another parent (or was made under one).
  void reparented();
  /// The owner's parent changed: the walks up follow its new parent from now on.
  void parentChanged();
  /// Works the local matrix's turn, scale and mirror out again after one of them changed.
  void refreshLocalMatrix();
  Vec2 positionUnderParent() const;

  // Read by the walks up: the first cache line.
  Transform* parent_ = nullptr;  // the transform of the owner's parent
  std::uint64_t ownStamp_ = 0;
  unsigned ownVersion_ = 0;
  unsigned treeVersion_ = 0;
  // The local matrix, kept up to date by every change rather than worked out at each look at a
  // world matrix or position; its translation is the local position.
  Affine local_{};
  Vec2 localScale_{1.0f, 1.0f};
  float localRotation_ = 0.0f;
  bool flipX_ = false;
  bool flipY_ = false;
  // The cosine and sine of the local rotation, worked out when it is set, for the local matrix
  // when the scale or a mirror changes.
  float cos_ = 1.0f;
  float sin_ = 0.0f;
  GameObject& owner_;
};

// Each coordinate of a corner is (a x + c y) + tx, and rounded sums never change order: so the
// smallest is made of the smaller of a x and of c y at the rectangle's edges, the largest of
// the larger ones. The same numbers as the four corners' minimum and maximum, for half the work.
inline Rect Affine::boundsOf(const Rect& r) const {
  const float x0 = r.x, x1 = r.xMax(), y0 = r.y, y1 = r.yMax();
  const float ax0 = a * x0, ax1 = a * x1, cy0 = c * y0, cy1 = c * y1;
  const float bx0 = b * x0, bx1 = b * x1, dy0 = d * y0, dy1 = d * y1;
  const float left = (std::min(ax0, ax1) + std::min(cy0, cy1)) + tx;
  const float right = (std::max(ax0, ax1) + std::max(cy0, cy1)) + tx;
  const float bottom = (std::min(bx0, bx1) + std::min(dy0, dy1)) + ty;
  const float top = (std::max(bx0, bx1) + std::max(dy0, dy1)) + ty;
  return {left, bottom, right - left, top - bottom};
}

inline void Transform::refreshLocalMatrix() {
  const float cs = cos_, sn = sin_;
  const float sx = localScale_.x * (flipX_ ? -1.0f : 1.0f);
  const float sy = localScale_.y * (flipY_ ? -1.0f : 1.0f);
  local_.a = cs * sx;
  local_.b = sn * sx;
  local_.c = -sn * sy;
  local_.d = cs * sy;
}

inline Affine Transform::localMatrix() const { return local_; }

// Asked for by every visibility pass for each drawable that moved: inline.
inline Affine Transform::worldMatrix() const {
  Affine m = local_;
  for (const Transform* p = parent_; p; p = p->parent_) m = p->local_ * m;
  return m;
}

// Read by every physics sync and visibility pass for every collider and drawable: inline.
inline unsigned Transform::version() const {
  unsigned v = ownVersion_;
  for (const Transform* p = parent_; p; p = p->parent_) v += p->ownVersion_;
  return v;
}

inline std::uint64_t Transform::poseStamp() const {
  std::uint64_t stamp = ownStamp_;
  for (const Transform* p = parent_; p; p = p->parent_) stamp = p->ownStamp_ > stamp ? p->ownStamp_ : stamp;
  return stamp;
}

}  // namespace engine
