#pragma once
// A box collider: a rectangle of `size` centred on `offset` in its object's local space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size, Vec2 offset = {}) : size_(size) { setOffset(offset); }

  /// Width and height in local units; a box with no area has no shape.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 private:
  b2Fixture* createFixture(b2Body& body, const Affine& toBody, const b2FixtureDef& def) override;

  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
