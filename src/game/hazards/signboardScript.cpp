/*
 * Trigger contacts drive the placement: each stay nudges the sign and records where it now stands,
 * and an exit that finds it still there ends the adjusting. Coming into view ends it too.
 * `finished_` makes later callbacks do nothing once removal has been requested.
 */
#include "game/hazards/signboardScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"

void signboardScript::start() {
  if (!rotateboard) return;
  temp = {};
  transform().translate({startStep, 0.0f});
  const float a = engine::Random::range(-maxTilt, maxTilt);
  if (engine::GameObject* board = body.get()) board->transform().setRotation(a);
  // With a tilt of 10 the board's rotation becomes 10, while the post has 5 added to the rotation
  // it already had.
  if (engine::GameObject* post = leg.get()) post->transform().setRotation(post->transform().rotation() + a / 2.0f);
  if (engine::TextMesh* text = txt.get()) text->setText(std::to_string(val) + " MILES");
}

void signboardScript::checkIdle() {
  const engine::Vec2 here = transform().position();
  // A nudge from x 4.0 to 4.3 stores 4.3; an exit at 4.3 then matches exactly and finishes.
  if (!finished_ && here.x == temp.x && here.y == temp.y) {
    finished_ = true;
    engine::destroy(*this);
  }
  temp = here;
}

bool signboardScript::pushes(const engine::Collider& other) {
  const engine::GameObject& o = other.gameObject();
  // Tested before the layers, so the tag wins whatever layer the hazard is on.
  if (o.compareTag("airhurt")) return false;
  const int layer = o.layer();
  return layer == engine::Physics::layerNamed("obstacles") || layer == engine::Physics::layerNamed("2ndbase") ||
         layer == engine::Physics::layerNamed("cliffdetect");
}

void signboardScript::onTriggerStay(engine::Collider& other) {
  if (finished_ || !pushes(other)) return;
  transform().translate({nudge, 0.0f});
  checkIdle();
}

void signboardScript::onTriggerExit(engine::Collider& other) {
  if (finished_ || !pushes(other)) return;
  checkIdle();
}

void signboardScript::onBecameVisible() {
  if (finished_) return;
  finished_ = true;
  engine::destroy(*this);
}
