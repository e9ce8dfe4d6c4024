#pragma once
// Paints a ground piece from its plan: the family's scenery behind, the depth of its gaps, its
// ground bodies and free-standing platforms, the rock faces at the gaps' sides, and a bridge
// deck where the plan has one.
#include <cstdint>
#include <memory>

#include "content/world/PieceKit.h"
#include "content/world/WorldFamily.h"
#include "engine/render/Shape.h"

namespace content::world {

/// The artwork of a ground plan in `family`'s looks; `seed` varies the scenery.
std::shared_ptr<const engine::Shape> paintGround(const PiecePlan& plan, Family family, std::uint32_t seed,
                                                 bool bridge = false);

}  // namespace content::world
