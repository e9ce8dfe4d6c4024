#pragma once
// Falling rain drawn as sheets of slanted streaks that slide down past the view and wrap round
// seamlessly: each sheet holds its streak pattern twice, one period above the other.
#include "engine/core/Behaviour.h"

namespace content::hazards {

class RainSheet : public engine::Behaviour {
 public:
  RainSheet(float period, float speed) : period_(period), speed_(speed) {}

 protected:
  void update() override;

 private:
  float period_;
  float speed_;
  float fallen_ = 0.0f;
};

}  // namespace content::hazards
