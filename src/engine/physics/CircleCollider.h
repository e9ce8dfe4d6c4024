#pragma once
// A circle collider of `radius` centred on `offset` in its object's local space. Under a
// non-uniform scale the radius grows with the larger of the two scales.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius, Vec2 offset = {}) : radius_(radius) { setOffset(offset); }

  /// Local units; 0 or less gives no shape. Cheap to change every frame.
  float radius() const { return radius_; }
  void setRadius(float radius);

 private:
  b2Fixture* createFixture(b2Body& body, const Affine& toBody, const b2FixtureDef& def) override;

  float radius_ = 0.5f;
};

}  // namespace engine
