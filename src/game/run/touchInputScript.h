#pragma once
// Swipes read from the first touch of the screen every frame: up is a jump, down a slide (or a
// dive in the air). One gesture gives at most one command; horizontal travel is ignored. The
// desktop's swipe keys go the same way (DesktopKeys): one command per press, none while off.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class touchInputScript : public engine::Behaviour {
 public:
  /// Where the current gesture began, screen pixels (y up).
  engine::Vec2 beg{};
  /// A gesture is in progress and has not produced a command yet.
  bool run = false;
  /// The smallest vertical travel that counts: screen height / 20, in whole pixels.
  float yMin = 0.0f;

 protected:
  void start() override;
  void update() override;
};
