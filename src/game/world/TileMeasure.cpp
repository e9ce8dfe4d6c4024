/*
 * Measures tiles by their box collider, finds the camera and formats floats for logs; a tile
 * without a collider has width 0 and nothing to drop.
 */
#include "game/world/TileMeasure.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace tilemeasure {

engine::BoxCollider* stick(const engine::GameObject& tile) { return tile.getComponent<engine::BoxCollider>(); }

float width(const engine::GameObject& tile) {
  const engine::BoxCollider* box = stick(tile);
  return box ? box->size().x : 0.0f;
}

void dropStick(engine::GameObject& tile) {
  if (engine::BoxCollider* box = stick(tile)) engine::destroy(*box);
}

engine::GameObject* cameraObject() { return engine::findObject("Main Camera"); }

std::string text(float value) {
  char buffer[32];
  // Writes no terminating zero, so the string is cut at the returned end pointer.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace tilemeasure
