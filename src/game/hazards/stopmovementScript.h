#pragma once
// A drift stopper: a pick-up (or its parent) that enters it has its drift cleared before it
// starts. A drift already applied keeps going.
#include "engine/core/Behaviour.h"

class stopmovementScript : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
