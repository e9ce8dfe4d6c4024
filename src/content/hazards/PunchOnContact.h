#pragma once
// Plays the punch on its object when the runner runs into its trigger: how the scene binds
// playpunch to an obstacle hit.
#include "engine/core/Behaviour.h"

namespace content::hazards {

class PunchOnContact : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace content::hazards
