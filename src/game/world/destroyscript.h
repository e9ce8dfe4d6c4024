#pragma once
// The clean-up trigger behind the view: whatever collider enters it, that collider's object is
// destroyed. It has no filter of its own; its place in the scene and its layer decide what it
// can catch.
#include "engine/core/Behaviour.h"

class destroyscript : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
