#include "app/host/CameraWatch.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace app {

void CameraWatch::look(engine::Engine& engine) {
  if (!camera_) {
    camera_.reset(engine.find("Main Camera"));
    anchorTime_ = -1.0;
    if (!camera_) return;
  }
  const float x = camera_->transform().position().x;
  const double now = engine.time().time;
  if (anchorTime_ < 0.0 || std::fabs(x - anchorX_) >= kLeastTravel) {
    anchorX_ = x;
    anchorTime_ = now;
  } else if (now - anchorTime_ >= kWindowSeconds) {
    stuck_ = true;
  }
}

}  // namespace app
