#pragma once
// What makes a level's world move and sound alive beyond its obstacles and pick-ups: the
// milestone spawner, the contact sound maker the bridge planks reach, the runner's plank
// sensor, rain in the fog and the swamp, and the switch that silences the hazards.
#include "content/hazards/Family.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// Mounts the family's world life on the level's camera and runner.
void addWorldLife(engine::GameObject& camera, engine::GameObject& runner, Family family);

/// Whether the family's sky rains.
bool rainsIn(Family family);

}  // namespace content::hazards
