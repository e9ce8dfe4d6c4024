#pragma once
// The artwork of the ground and second-level obstacles: ten kinds of sharp things, each drawn in
// a family's material with the shared warning colours. Every look stands on y = 0, centred on
// x = 0, and says how big its hurting part and its solid core are.
#include "content/hazards/HazardPalette.h"
#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace content::hazards {

enum class ObstacleKind {
  Spikes,       ///< a row of spikes on a plate
  Saw,          ///< a saw blade half sunk in its housing
  SpikyRock,    ///< a boulder bristling with spikes
  Thorns,       ///< a bramble of thorns
  Stakes,       ///< sharpened stakes leaning toward the runner
  SpikedCrate,  ///< a striped crate with spikes on top
  Shards,       ///< a cluster of sharp crystals
  Jaws,         ///< a sprung trap with its teeth bared
  Needle,       ///< one tall spike on a striped foot
  SpikedLog,    ///< a fallen log studded with spikes
};

struct ObstacleLook {
  engine::Shape art;
  /// The hurting box and the solid core, both standing on y = 0 and centred on x = 0.
  engine::Vec2 hurt;
  engine::Vec2 solid;
};

/// The look of `kind` about `width` x `height` units in `material`.
ObstacleLook obstacleLook(ObstacleKind kind, const palette::hazards::Material& material, float width, float height);

}  // namespace content::hazards
