#pragma once
// The plank trigger: a bridge plank that enters it gets its gravityscript enabled, so that it
// decides whether it gives way.
#include "engine/core/Behaviour.h"

class bridgeDetect : public engine::Behaviour {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};
