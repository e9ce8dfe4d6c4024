#pragma once
// What the autoplay player sees of the run, read through the engine's queries the way a person
// reads the screen: where the runner is and how fast it goes, how full the health bar is, the
// ground and raised bases ahead (line casts down through every column), and the hazards and
// pick-ups around it (their colliders' bounds and motion).
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Engine;
}  // namespace engine

namespace app::autoplay {

/// The ground in one column of the stretch ahead.
struct Column {
  float x = 0.0f;
  /// Tops of the ground, highest first; empty over a gap.
  std::vector<float> tops;
};

/// A hazard or a pick-up: where it is and where it is going.
struct Thing {
  engine::Rect bounds;
  engine::Vec2 velocity;
  /// Health a pick-up gives (energy dots), or 0 for a boost and for hazards.
  float energy = 0.0f;
  bool boost = false;
  /// A hazard that has had its say: it hurt the runner already, or the runner has stood in it
  /// since the last look. The game hurts once on entering; one just touched is about to hurt.
  bool spent = false;
  /// Round (the air hazards): its bounds hold a circle, whose corners do not hurt.
  bool round = false;
  /// What it is in the world, to tell one thing from another across looks.
  engine::Ref<engine::Collider> collider;
};

struct Runner {
  engine::Vec2 position;
  engine::Vec2 velocity;
  /// The health bar's reading, 0..100.
  float health = 100.0f;
  /// Feet on a walkable top.
  bool grounded = false;
  /// The top under the feet is a raised base rather than ordinary ground.
  bool onBase = false;
  /// Boosts shown in the HUD's slots: the double jump (a higher take-off from ordinary ground)
  /// and the shield (hazards pass harmlessly).
  bool boostedJump = false;
  bool shielded = false;
  /// Seconds left of the hurt flash, during which jumps are refused.
  float hurtFor = 0.0f;
  /// How fast the health bar falls, per second: learned by watching it, not seen in one look.
  float drainPerSecond = 1.5f;
  /// The pace of the run, which the runner takes up again as soon as nothing holds it back:
  /// learned by watching, so that a runner pressed against an obstacle is not taken to stay.
  float runSpeed = 0.0f;
};

struct Sight {
  Runner runner;
  float firstColumnX = 0.0f;
  float columnStep = 0.2f;
  std::vector<Column> columns;
  /// Raised bases: slabs to stand on, and to bump a head on from below.
  std::vector<Thing> platforms;
  /// What hurts: obstacles' hurt boxes and air hazards.
  std::vector<Thing> hazards;
  /// Obstacles' solid bodies: they stop the runner and can be stood on, but the game's look at
  /// the ground does not count them as ground.
  std::vector<Thing> solids;
  std::vector<Thing> pickups;

  /// The column under x, or null outside the scanned stretch.
  const Column* columnAt(float x) const;
};

/// What is around the runner now; nothing when there is no runner in the scene.
std::optional<Sight> look(engine::Engine& engine);

}  // namespace app::autoplay
