/*
 * Slides its sheet down at a steady speed, wrapping after each period.
 */
#include "content/hazards/RainSheet.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace content::hazards {

void RainSheet::update() {
  // With period 10, a fall reaching 10.5 wraps to 0.5.
  fallen_ = std::fmod(fallen_ + speed_ * engine().time().deltaTime, period_);
  const engine::Vec2 at = transform().localPosition();
  transform().setLocalPosition({at.x, -fallen_});
}

}  // namespace content::hazards
