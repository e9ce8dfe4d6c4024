#pragma once
// Carries its object along with the view: it keeps the horizontal offset from the camera it
// had when it started, and its own height, so the riders under it (spawners, builders, probes,
// clean-up triggers) stay ahead of or behind the view whatever the camera's height does.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ViewRider : public engine::Behaviour {
 public:
  /// The horizontal offset from the camera, taken at start.
  float offset = 0.0f;

 protected:
  void start() override;
  void update() override;

 private:
  void follow();
  engine::Ref<engine::GameObject> camera_;
};
