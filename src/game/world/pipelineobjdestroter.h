#pragma once
// The obstacle clean-up trigger: destroys the objects on the solid-obstacle layer (19) that
// reach it and leaves everything else in place.
#include "engine/core/Behaviour.h"

class pipelineobjdestroter : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
