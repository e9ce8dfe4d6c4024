#pragma once
// The ground pieces of every family, and the ground selectors that lay them: every slot the
// family's sequencer picks from is filled (six start, connecting and end pieces of cliffs, the
// plain pieces, the bridge, the swamp's lengthening gap piece). Gaps are 1.9 to 2.85 units wide
// where two pieces meet, fair for a jump at every run speed: the world's rule and its figures
// are in FairWorld.h.
#include <array>
#include <functional>

#include "content/world/WorldFamily.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace content::world {

/// Which ground pieces carry what another part of the game adds to them (the bonus
/// formations): plain stretches and the starts of cliffs.
enum class GroundRole { Plain, CliffStart };
/// Called with the root of every copy of a plain or cliff-start piece, its role and its width.
using GroundDressing = std::function<void(engine::GameObject& piece, GroundRole role, float width)>;
void setGroundDressing(GroundDressing dressing);

struct GroundSet {
  /// The mountain-style sequencer's slots (mountain, cliff, fog, pipeline, cave).
  engine::TemplatePtr ordinary;
  engine::TemplatePtr bridge;
  std::array<engine::TemplatePtr, 6> cliff1{};
  std::array<engine::TemplatePtr, 6> cliffcon{};
  std::array<engine::TemplatePtr, 6> cliff2{};
  /// The swamp's and wood's plain pieces (4 and 6 used), their one connecting piece, and the
  /// swamp's lengthening gap piece.
  std::array<engine::TemplatePtr, 6> plain{};
  engine::TemplatePtr connect;
  engine::TemplatePtr space;
};

/// The pieces of a family, built once.
const GroundSet& groundSet(Family family);

/// A ground selector of the family: a short-lived object carrying the family's sequencer
/// (groundScriptSwamp for the swamp, groundscriptWood for the wood, groundscript otherwise)
/// with every slot filled.
engine::TemplatePtr groundSelector(Family family);

/// A plain ground piece of the climax stretch (the climax stream's slot 0).
engine::TemplatePtr climaxGround();

}  // namespace content::world
