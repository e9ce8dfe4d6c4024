#pragma once
// What the leapfrogging tiles share: a tile measures itself once, when it starts, by the width
// of its box collider (unscaled), which then serves only as a measuring stick; and it watches
// the camera object "Main Camera".
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class BoxCollider;
}

namespace tilemeasure {

/// The tile's box collider, or null.
engine::BoxCollider* stick(const engine::GameObject& tile);
/// The width of the tile's box collider; 0 without one.
float width(const engine::GameObject& tile);
/// Removes the measuring stick unless the tile keeps it.
void dropStick(engine::GameObject& tile);
/// The camera object, or null.
engine::GameObject* cameraObject();
/// Shortest text of a float, as the log lines show numbers.
std::string text(float value);

}  // namespace tilemeasure
