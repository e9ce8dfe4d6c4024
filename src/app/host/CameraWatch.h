#pragma once
// Watches the main camera through a headless run: a run is stuck when the camera moved less
// than one unit in five seconds of game time at any point (the runner stands against something
// and the world stops coming). Only time while a run is under way counts: not time that stands
// still (panels), not the menu, not a failed or passed run, not the closing climax, where the
// camera comes to rest on the closing text.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace app {

class CameraWatch {
 public:
  static constexpr float kLeastTravel = 1.0f;
  static constexpr double kWindowSeconds = 5.0;

  /// Looks at the camera once; call after every frame.
  void look(engine::Engine& engine);
  bool stuck() const { return stuck_; }

 private:
  /// A level's run is going: the level controller runs below the closing level, neither
  /// failed nor passed.
  static bool runUnderWay(engine::Engine& engine);

  engine::Ref<engine::GameObject> camera_;
  float anchorX_ = 0.0f;
  double anchorTime_ = -1.0;
  bool stuck_ = false;
};

}  // namespace app
