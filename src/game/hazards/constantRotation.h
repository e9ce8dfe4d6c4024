#pragma once
// A spinner: one push of torque 200 when it starts; then it turns as physics allows.
#include "engine/core/Behaviour.h"

class constantRotation : public engine::Behaviour {
 public:
  static constexpr float torque = 200.0f;

 protected:
  void start() override;
};
