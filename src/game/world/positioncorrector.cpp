/*
 * Moves its object left every frame through the reference taken in start(), and sends both trigger
 * and collision contacts to one layer comparison that ends the movement.
 */
#include "game/world/positioncorrector.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void positioncorrector::start() { obj.reset(&gameObject()); }

void positioncorrector::update() {
  if (debug) engine::Log::debug("positionCorrect UPDATE");
  if (engine::GameObject* self = obj.get()) self->transform().translate({-step, 0.0f});
}

void positioncorrector::onTriggerEnter(engine::Collider& other) { touched(other.gameObject(), "TRIG "); }

void positioncorrector::onCollisionEnter(const engine::Collision& collision) {
  touched(collision.gameObject(), "COL ");
}

void positioncorrector::touched(const engine::GameObject& other, const char* kind) {
  const int own = gameObject().layer();
  if (debug)
    engine::Log::debug(std::string("positionCorrect DESTRO HIT : ") + kind + std::to_string(other.layer()) + " / " +
                       std::to_string(own));
  if (other.layer() != own) return;
  if (debug) engine::Log::debug("positionCorrect DESTRO  : " + gameObject().name());
  // Passes this component, not its game object, so the tile stays where it is and only the sliding
  // ends.
  engine::destroy(*this);
}
