#pragma once
// Plays the run test scene by itself: every couple of seconds it swipes through the screen's
// input (so the swipe reader and the character react as to a finger) and works through a jump,
// a double jump, a slide, a held slide and a jump with a dive. There are no energy dots in the
// test scene, so it also tops up the runner's health. A finger of the player's own takes over.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace content {

class RunDemoPilot final : public engine::Behaviour {
 protected:
  void update() override;

 private:
  /// Schedules the next move of the cycle from `frame` on; returns its last frame.
  std::int64_t scheduleMove(std::int64_t frame);

  int move_ = 0;
  std::int64_t nextMoveFrame_ = 90;
  std::int64_t scriptedUntil_ = 0;
};

}  // namespace content
