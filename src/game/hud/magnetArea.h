#pragma once
// The magnet: a trigger circle on a child of the character (with a body of its own, so the
// character hears only its own circles). A pick-up that enters it is told "magnettouch" and
// starts flying to the character. The magnet boost widens the circle.
#include "engine/core/Behaviour.h"

class magnetArea : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
