#pragma once
// The second level: raised bases and pipelines for the builders. Every piece's root carries
// its walkable slab on "2ndbase" (layer 20), which the builders' lines and the base probes see
// and the clean-up trigger catches. Pieces are laid at the builder's height; the slab's top
// sits at geometry::kBaseTop above that.
#include <array>
#include <functional>

#include "content/world/WorldFamily.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace content::world {

/// What another part of the game adds to every raised base when a copy is built (the obstacle
/// placers that ride on bases): called with the base's root, its family and the middle of its
/// walkable top in the base's own coordinates. Empty until set.
using BaseDressing = std::function<void(engine::GameObject& base, Family family, engine::Vec2 topMiddle)>;
void setBaseDressing(BaseDressing dressing);

struct MountainBases {
  std::array<engine::TemplatePtr, 15> obj{};
  /// The piece between two bases of a group: floating rocks that cover no line, removed when
  /// they leave the view.
  engine::TemplatePtr space;
};
/// The mountain builder's bases in a family's looks (mountain, cliff, cave, climax).
const MountainBases& mountainBases(Family family);

/// Single bases for the swamp (on stilts) and the wood (decks on beams).
const std::array<engine::TemplatePtr, 6>& swampBases();
const std::array<engine::TemplatePtr, 6>& woodBases();

struct FogWalkways {
  std::array<engine::TemplatePtr, 2> begobj{}, contobj{}, contobj2{}, endobj{};
};
const FogWalkways& fogWalkways();

struct Pipelines {
  std::array<engine::TemplatePtr, 4> begobj{}, contobj{};
  std::array<engine::TemplatePtr, 3> endobj{};
};
const Pipelines& pipelines();

}  // namespace content::world
