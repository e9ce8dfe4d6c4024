#include "app/host/CameraWatch.h"

#include <cmath>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "game/run/mainfile.h"

namespace app {

bool CameraWatch::runUnderWay(engine::Engine& engine) {
  // A death raises levelfailed until the revive or the next scene.
  const mainfile* controller = mainfile::MainFile.get();
  constexpr int kClimaxLevel = 8;
  // The climax starts the distance over, so `level` reads low again there: the level reached
  // tells it. Once the runner has entered the last level's climax the camera comes to rest on
  // the closing text.
  const bool inTheClimax = content::climaxReached() && engine.find("climax");
  return controller && controller->levelReached() < kClimaxLevel && !controller->levelfailed &&
         !controller->levelpassed && !inTheClimax;
}

void CameraWatch::look(engine::Engine& engine) {
  if (!runUnderWay(engine)) {
    anchorTime_ = -1.0;  // the watch starts over when the next run goes
    return;
  }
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
