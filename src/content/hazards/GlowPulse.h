#pragma once
// Makes a glow breathe: its object's scale swells and settles on a slow sine, each glow a little
// out of step with its neighbours (the phase comes from where it was made).
#include "engine/core/Behaviour.h"

namespace content::hazards {

class GlowPulse final : public engine::Behaviour {
 public:
  /// Seconds of one breath, and how far the scale swings around 1.
  explicit GlowPulse(float period = 1.1f, float swing = 0.14f) : period_(period), swing_(swing) {}

 protected:
  void start() override;
  void update() override;

 private:
  float period_;
  float swing_;
  float phase_ = 0.0f;
};

}  // namespace content::hazards
