#pragma once
// The world's machinery for a level scene: one rig that rides with the view, carrying ahead of
// it the ground spawner (with the family's selector), the second-level builder, the cliff probe
// "cliffscript", and behind it the clean-up triggers. The cave finale adds its climax stretch
// (switched off until level 8) and the end-of-game switch.
#include "content/world/Backdrops.h"
#include "content/world/WorldFamily.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class Scene;
}

namespace content::world {

struct WorldRig {
  /// "world rig": follows the camera's x.
  engine::GameObject* root = nullptr;
  /// The spawners and builders of the endless world: what the finale removes at level 8 (its
  /// level controller's `sdf`).
  engine::GameObject* streams = nullptr;
  /// "cliffscript": the cliff probe ahead of the view.
  engine::GameObject* cliffProbe = nullptr;
  /// The climax stretch, switched off (the finale's `climaxControl`); null elsewhere.
  engine::GameObject* climax = nullptr;
  /// The end-of-game switch (switched off); null outside the finale.
  engine::GameObject* endSwitch = nullptr;
  /// World x of the riders ahead of the view, at build time.
  float aheadX = 0.0f;
};

/// Builds what a rig of the family takes from lasting caches (its ground pieces), so that a later
/// build finds them ready.
void prepareWorld(Family family);

/// Builds the rig around `camera` (placed where the run starts). `Family::Climax` builds the
/// cave finale: the cave's streams plus the climax stretch; its end-of-game switch lists the
/// backdrop's drifting tiles when given.
WorldRig buildWorldRig(engine::Scene& scene, engine::GameObject& camera, Family family, const Backdrop* backdrop = nullptr);

/// Lays plain ground of the family from `fromX` up to and over the ground spawner's line, so
/// the run starts on ground and the stream goes on from there.
void layRunway(engine::Scene& scene, Family family, float fromX, float toX);

/// A copy of `tmpl` in `scene` (which may still be being built) at `at`.
engine::GameObject& placeCopy(engine::Scene& scene, const engine::TemplatePtr& tmpl, engine::Vec2 at);

}  // namespace content::world
