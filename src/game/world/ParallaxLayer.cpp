/*
 * Adds the camera's movement since the previous update, scaled per axis, to the current position,
 * so jumps made by other behaviours are kept.
 */
#include "game/world/ParallaxLayer.h"

#include "engine/core/Engine.h"

void ParallaxLayer::start() {
  camera_.reset(engine::findObject("Main Camera"));
  if (camera_) lastCamera_ = camera_->transform().position();
}

void ParallaxLayer::update() {
  engine::GameObject* camera = camera_.get();
  if (!camera) return;
  const engine::Vec2 now = camera->transform().position();
  const engine::Vec2 moved = now - lastCamera_;
  transform().translate({follow * moved.x, followY * moved.y});
  lastCamera_ = now;
}
