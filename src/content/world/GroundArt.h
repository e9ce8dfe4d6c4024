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

/// The artwork of a ground plan in `family`'s looks; `seed` varies the scenery. A plan whose
/// chasm is drawn apart (paintChasm, on its under artwork) gets none here.
std::shared_ptr<const engine::Shape> paintGround(const PiecePlan& plan, Family family, std::uint32_t seed,
                                                 bool bridge = false);
/// The depth of a plan's gaps on its own: for pieces laid off the zero line, whose chasm must
/// stay on it.
std::shared_ptr<const engine::Shape> paintChasm(const PiecePlan& plan, Family family);

}  // namespace content::world
