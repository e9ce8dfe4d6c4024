/*
 * Computes the run speed from the level controller's distance and writes it to the body, then
 * derives the controller's next distance step from that speed, so the two feed each other.
 */
#include "game/run/charVelocityController.h"

#include "engine/core/Time.h"
#include "game/run/mainfile.h"

void charVelocityController::start() {
  velocityValinc = false;
  instance.reset(this);
  velocityVal = 0.0f;
  body.reset(gameObject().getComponent<engine::Rigidbody>());
}

void charVelocityController::update() {
  if (engine::Time::frameCount() % intervalHIGH == 0) recompute();
  // The first frame after start sets the speed at once.
  if (curvel == 0.0f) recompute();
}

void charVelocityController::recompute() {
  mainfile* controller = mainfile::MainFile.get();
  const float distance = controller ? controller->distance : 0.0f;
  // At 20 miles this gives 20 / 20 + 6.4 = 7.4, and without a bonus a distance step of 7.4 / 20000
  // = 0.00037.
  curvel = distance / milesPerSpeedUnit + baseSpeed;
  if (!body) return;
  const float speed = velocityValinc ? curvel + velocityVal : curvel;
  body->setVelocity({speed, body->velocity().y});
  if (controller) controller->distanceAdder = body->velocity().x / speedPerMileStep;
}
