#pragma once
// The backdrop of a family: a sky that rides with the camera and rows of leapfrogging tiles at
// several depths, each row drifting past at its own share of the camera's motion. The rows use
// every tile behaviour: the far row checks once a second, the middle row stops for the climax,
// the near row closes its seams against its neighbours every frame, clouds are scaled tiles,
// and the fog levels' banks flip and fade as they come round again.
#include <vector>

#include "content/world/WorldFamily.h"
#include "engine/core/GameObject.h"

namespace engine {
class Scene;
}

namespace content::world {

struct Backdrop {
  /// Every leapfrogging tile, row by row.
  std::vector<engine::GameObject*> tiles;
  /// Tiles that carry a rigid body (the finale's drifting motes), for the end-of-game switch.
  std::vector<engine::GameObject*> drifting;
};

/// Builds the sky on `camera` and the tile rows around the camera's position. The cave finale
/// (`finale`) adds golden motes drifting towards the runner, which the end-of-game switch stops.
Backdrop buildBackdrop(engine::Scene& scene, engine::GameObject& camera, Family family, bool finale = false);

}  // namespace content::world
