#pragma once
// A falling obstacle: hangs at the top edge of the view (its rigid body is kinematic in the
// template) and drops under gravity a second after it first comes into sight.
#include "engine/core/Behaviour.h"

class obsfallscript : public engine::Behaviour {
 public:
  static constexpr float delay = 1.0f;

 protected:
  void start() override;
  void onBecameVisible() override;
};
