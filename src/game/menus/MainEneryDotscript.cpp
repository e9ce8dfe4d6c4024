/*
 * Keeps a body drifting with random pushes from two places: the frame update while its sideways
 * speed is low, and the fixed step while its count of contacts is above zero. The frame update
 * then clamps the velocity, so repeated pushes cannot build up beyond the limit.
 */
#include "game/menus/MainEneryDotscript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

engine::Vec2 MainEneryDotscript::randomPush() {
  const float x = engine::Random::range(-0.1f, 0.1f);
  const float y = engine::Random::range(-0.1f, 0.1f);
  return engine::Vec2{x, y} * 100.0f;
}

void MainEneryDotscript::start() { body.reset(gameObject().getComponent<engine::Rigidbody>()); }

void MainEneryDotscript::update() {
  engine::Rigidbody* rb = body.get();
  if (!rb) return;
  if (std::abs(rb->velocity().x) < restingSpeed) rb->addForce(randomPush());
  const engine::Vec2 v = rb->velocity();
  rb->setVelocity({std::clamp(v.x, -maxSpeed, maxSpeed), std::clamp(v.y, -maxSpeed, maxSpeed)});
}

// While the dot touches another collider it is pushed every step.
void MainEneryDotscript::fixedUpdate() {
  if (touching_ > 0)
    if (engine::Rigidbody* rb = body.get()) rb->addForce(randomPush());
}

void MainEneryDotscript::onCollisionEnter(const engine::Collision&) { ++touching_; }

// Stopping at 0 keeps an unmatched exit from making the count negative, which would hide the next
// contact.
void MainEneryDotscript::onCollisionExit(const engine::Collision&) { touching_ = std::max(0, touching_ - 1); }
