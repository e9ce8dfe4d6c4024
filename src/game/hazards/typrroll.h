#pragma once
// A roller: one push of a torque drawn from -50 to 50 when it starts.
#include "engine/core/Behaviour.h"

class typrroll : public engine::Behaviour {
 public:
  static constexpr float maxTorque = 50.0f;

 protected:
  void start() override;
};
