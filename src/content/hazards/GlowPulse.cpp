#include "content/hazards/GlowPulse.h"

#include <cmath>

#include "content/DrawnFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace content::hazards {

void GlowPulse::start() {
  const engine::Vec2 at = transform().position();
  phase_ = at.x * 1.7f + at.y * 2.3f;
}

void GlowPulse::update() {
  // The breath is only seen: nothing else reads the glow's scale.
  if (!frameIsDrawn()) return;
  const float t = static_cast<float>(engine::Time::time());
  const float s = 1.0f + swing_ * std::sin(2.0f * engine::kPi * t / period_ + phase_);
  transform().setLocalScale({s, s});
}

}  // namespace content::hazards
