#pragma once
// A row of equal tiles (the children of its object) that leapfrog ahead of the main camera, so a
// few tiles make an endless strip. `follow` is how much of the camera's travel the row shares:
// 0 for the ground, a fraction for distant scenery that drifts by slowly.
#include "engine/core/Behaviour.h"

namespace content {

class ScrollingStrip final : public engine::Behaviour {
 public:
  ScrollingStrip(float tileWidth, float follow) : tileWidth_(tileWidth), follow_(follow) {}

 protected:
  void start() override;
  void update() override;

 private:
  float tileWidth_;
  float follow_;
  float originX_ = 0.0f;
};

}  // namespace content
