#pragma once
// Removes its object when the object's renderer leaves the view: for scenery that no stream
// collider carries to the clean-up triggers.
#include "engine/core/Behaviour.h"

class soloContentRemover : public engine::Behaviour {
 protected:
  void onBecameInvisible() override;
};
