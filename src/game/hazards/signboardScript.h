#pragma once
// A mile sign. When it starts (if `rotateboard`), it steps 0.1 forward, tilts its board by a
// random angle and its post by half that, and shows "<mile> MILES". While it overlaps an
// obstacle, a raised base or a gap sensor (air hazards aside) it nudges itself 0.3 forward each
// fixed step; it stops adjusting for good once it has come free or has come into view.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class TextMesh;
}

class signboardScript : public engine::Behaviour {
 public:
  /// The post and the board (template data).
  engine::Ref<engine::GameObject> leg, body;
  /// The mile number to show; set by the spawner.
  int val = 0;
  /// The sign's position at the last idle check.
  engine::Vec2 temp{};
  /// The text that shows the mile number.
  engine::Ref<engine::TextMesh> txt;
  /// Tilt and label the sign when it starts (template data).
  bool rotateboard = true;

  static constexpr float startStep = 0.1f;
  static constexpr float nudge = 0.3f;
  static constexpr float maxTilt = 20.0f;

  /// Removes this behaviour when the sign has not moved since the last check; then notes where
  /// it stands.
  void checkIdle();

 protected:
  void start() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onBecameVisible() override;

 private:
  /// Obstacles, raised bases and gap sensors push a sign; air hazards do not.
  static bool pushes(const engine::Collider& other);
  bool finished_ = false;
};
