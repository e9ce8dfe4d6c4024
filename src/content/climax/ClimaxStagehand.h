#pragma once
// Sets the climax stage when the climax object is switched on, before `climaxControl` starts:
// the object takes its place ahead of the runner, the world's climax stretch and end-of-game
// switch come on, the endless world's last spawners and the obstacles still ahead go (the HUD
// is hidden from now on, so the runner can no longer jump them), and the music follows the
// player's music setting. The HUD goes with the climax's setup, and with it the swipe reader,
// yet the runner still has the last of the cave to cross before the board (the boundary often
// comes just after a gap): a swipe reader of the stage's own keeps the runner's jumps until
// it is some way past the board. When the runner reaches the closing text it stays there: the
// run speed no longer wakes the body the climax put to sleep.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace content::climax {

class ClimaxStagehand final : public engine::Behaviour {
 public:
  /// Switched on with the climax object; either may be empty.
  engine::Ref<engine::GameObject> stretch;
  engine::Ref<engine::GameObject> endSwitch;
  /// Destroyed when the climax begins.
  std::vector<engine::Ref<engine::GameObject>> retired;
  /// Units ahead of the runner where the climax object stands.
  float lead = 0.0f;
  /// The stage's own swipe reader and the stage x beyond which the runner no longer needs it.
  engine::Ref<engine::GameObject> swipes;
  float swipesUntil = 0.0f;
  /// A runner has entered a climax (its first gate) since the application started: the run
  /// report's `climax_reached`.
  static inline bool reached = false;

 protected:
  void onEnable() override;
  void update() override;

 private:
  void clearHazards();
  void takeOverSwipe();
  void holdRunner(engine::GameObject& runner);
  bool placed_ = false;
  bool held_ = false;
  bool tookOver_ = false;
};

}  // namespace content::climax
