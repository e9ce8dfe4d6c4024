#pragma once
// Drives the runner of the hazards run scene: it jumps when an obstacle comes within reach of
// its feet, and keeps its health up, since energy dots feed nothing until the run HUD is there.
// Once a finger touches the screen it leaves the jumping to the player.
#include "engine/core/Behaviour.h"

namespace content::hazards {

class HazardRunPilot final : public engine::Behaviour {
 protected:
  void update() override;

 private:
  bool handedOver_ = false;
};

}  // namespace content::hazards
