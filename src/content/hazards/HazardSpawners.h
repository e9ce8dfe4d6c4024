#pragma once
// Mounting the hazard spawners on a level's camera, and the second-level placers that ride in
// raised base pieces. Spawners ride 3 units beyond the view's right edge with their probes.
#include "content/hazards/Family.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// How far ahead of the camera's centre the spawners ride: half a 16:9 view plus 3.
inline constexpr float kSpawnerAhead = 8.9f + 3.0f;

/// A probe line relative to the spawner it rides on.
struct ProbeLine {
  engine::Vec2 from;
  engine::Vec2 to;
};

struct ProbeLines {
  /// Across the gap sensors just under the ground line, 1.5 units to either side, so that an
  /// obstacle never stands at a gap's edge. It stays under the ground line when the camera
  /// lifts over a base.
  ProbeLine cliff{{-1.5f, -3.3f}, {1.5f, -3.3f}};
  /// Down through the height where raised bases stand, ahead of and behind the spawner.
  ProbeLine baseAhead{{1.5f, 2.6f}, {1.5f, -2.0f}};
  ProbeLine baseBehind{{-1.5f, 2.6f}, {-1.5f, -2.0f}};
};

/// The ground obstacle spawner of `family` on `camera` ("obstacleSpawner"), its probes as its
/// first (and second) child, its templates filled: the mountain and cave levels get MtObsInit,
/// cliff ClfObsInit, fog FogObsInit, swamp and wood WDObInit, pipeline FhObsinit. The fog and
/// pipeline spawners, which have no cliff probe of their own, get a "footing" cliff probe on
/// the cliff line, so their obstacles stay off cliffs as every other family's do.
engine::GameObject& mountObstacleSpawner(engine::GameObject& camera, Family family, const ProbeLines& lines = {});

/// The pick-up spawner "powerUpsInits" on `camera`, with the energy dot, the 11 boost slots and
/// the 5 air hazards.
engine::GameObject& mountPickupSpawner(engine::GameObject& camera);

/// Adds the family's second-level obstacle placer to a raised base piece being built, at the
/// point of the base's walkable top where an obstacle should stand (local to the piece). Bases
/// of the mountain and cave levels get none (their spawner grants nothing): returns null.
engine::GameObject* addSecondLevelPlacer(engine::GameObject& piece, Family family, engine::Vec2 localTop);

}  // namespace content::hazards
