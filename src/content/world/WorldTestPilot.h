#pragma once
// Runs the character through a world test scene by itself: it jumps where the ground ahead
// ends, jumps again when the arc would come down in a gap, tops up the runner's health (the
// world scenes have no energy dots) and, when a jump fails all the same, puts the runner back
// on the next ground. It calls the character's commands directly: a viewing aid for the test
// scenes, not the game's autoplay player. As soon as a finger touches the screen (a person, or
// the autoplay player) it hands the runner over and only keeps its health up and puts it back
// after a fall; every fall counts as a death in the run report.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class charscript;

namespace content::world {

class WorldTestPilot final : public engine::Behaviour {
 public:
  /// Times the runner was put back after a fall.
  int revivals = 0;

 protected:
  void update() override;

 private:
  bool groundAt(float x, float fromY, float depth) const;
  bool landsOnGround(engine::Vec2 at, engine::Vec2 velocity, float gravityScale) const;
  void jump(charscript& runner);
  void revive(charscript& runner);

  bool handedOver_ = false;
  /// Where the current life began, in miles (below 0 until the first frame).
  float lifeFrom_ = -1.0f;
  std::int64_t lastJump_ = -100;
  std::int64_t diedAt_ = -1;
};

/// Drives the camera at the run speed the distance gives, with no character, feeding the level
/// controller's distance as the run-speed controller does: for long measurement runs.
class WorldRunDriver final : public engine::Behaviour {
 protected:
  void update() override;
};

}  // namespace content::world
