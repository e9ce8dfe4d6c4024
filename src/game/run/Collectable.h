#pragma once
// A pick-up's own behaviour, carried by the first child of an object on the "powerups" layer.
// The character calls react() when it touches the pick-up and then removes the pick-up.
#include "engine/core/Behaviour.h"

class Collectable : public engine::Behaviour {
 public:
  /// Applies the pick-up: health, points, a boost, a life...
  virtual void react() = 0;
};
