#pragma once
// Depth for scenery: the object follows a share of the camera's motion, so far layers drift
// past slower than the ground. 0 stays put in the world, 1 rides with the view. Leapfrogging
// tiles carry it beside their tile behaviour; their jumps stay in world units.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ParallaxLayer : public engine::Behaviour {
 public:
  /// The share of the camera's horizontal and vertical motion the object follows, 0..1.
  float follow = 0.0f;
  float followY = 0.0f;

  ParallaxLayer() = default;
  explicit ParallaxLayer(float share) : follow(share), followY(share) {}

 protected:
  void start() override;
  void update() override;

 private:
  engine::Ref<engine::GameObject> camera_;
  engine::Vec2 lastCamera_{};
};
