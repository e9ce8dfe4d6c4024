/*
 * Moves the badge by setting its body's velocity on each fixed step, and sets its position
 * directly just to bring it round again.
 */
#include "content/menu/DriftingBoost.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace content {

void DriftingBoost::start() {
  body_.reset(gameObject().getComponent<engine::Rigidbody>());
  // A random phase keeps several badges from bobbing in step.
  phase_ = engine::Random::range(0.0f, 2.0f * engine::kPi);
}

void DriftingBoost::fixedUpdate() {
  engine::Rigidbody* body = body_.get();
  if (!body) return;
  phase_ += 2.0f * engine::kPi * engine::Time::fixedDeltaTime() / bobSeconds;
  // This is the slope of bobHeight * sin(phase), so the height itself swings by bobHeight; 0.25
  // units over 3 seconds peaks at about 0.52 units per second.
  const float rise = bobHeight * 2.0f * engine::kPi / bobSeconds * std::cos(phase_);
  body->setVelocity({-speed, rise});
  if (transform().position().x < leftEdge)
    transform().setPosition({rightEdge, engine::Random::range(lowest, highest)});
}

}  // namespace content
