#pragma once
// Plays the punch on its object when the runner really gets hurt by running into its trigger
// (not while a shield holds, and once for both of the runner's colliders): how the scene binds
// playpunch to an obstacle hit. The runner counts the hit in the same physics step, so the
// frame update after the contact can tell.
#include "engine/core/Behaviour.h"

namespace content::hazards {

class PunchOnContact : public engine::Behaviour {
 protected:
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

 private:
  bool watching_ = false;
  float hitsBefore_ = 0.0f;
};

}  // namespace content::hazards
