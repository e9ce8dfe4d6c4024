#pragma once
// Sets the climax stage when the climax object is switched on, before `climaxControl` starts:
// the object takes its place ahead of the runner, the world's climax stretch and end-of-game
// switch come on, the endless world's last spawners and the obstacles still ahead go (the HUD
// is hidden from now on, so the runner can no longer jump them), and the music follows the
// player's music setting. When the runner reaches the closing text it stays there: the run
// speed no longer wakes the body the climax put to sleep.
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

 protected:
  void onEnable() override;
  void update() override;

 private:
  void clearHazards();
  bool placed_ = false;
  bool held_ = false;
};

}  // namespace content::climax
