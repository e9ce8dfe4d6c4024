/*
 * Records the x offset once in start and reapplies it every update, keeping the object's current
 * height; without a camera the object is not moved.
 */
#include "game/world/ViewRider.h"

#include "engine/core/Engine.h"

void ViewRider::start() {
  camera_.reset(engine::findObject("Main Camera"));
  if (camera_) offset = transform().position().x - camera_->transform().position().x;
}

void ViewRider::update() { follow(); }

void ViewRider::follow() {
  engine::GameObject* camera = camera_.get();
  if (!camera) return;
  const engine::Vec2 at = transform().position();
  transform().setPosition({camera->transform().position().x + offset, at.y});
}
