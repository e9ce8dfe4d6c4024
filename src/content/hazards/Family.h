#pragma once
// The terrain families whose obstacles differ in material and colour: the world's families but
// the climax stretch, which takes the cave's obstacles.
#include "content/world/WorldFamily.h"

namespace content::hazards {

enum class Family { Mountain, Cliff, Fog, Swamp, Wood, Pipeline, Cave };

inline constexpr Family kFamilies[] = {Family::Mountain, Family::Cliff, Family::Fog,     Family::Swamp,
                                       Family::Wood,     Family::Pipeline, Family::Cave};

/// The world family of the same name.
constexpr world::Family worldFamily(Family family) { return static_cast<world::Family>(static_cast<int>(family)); }
static_assert(worldFamily(Family::Mountain) == world::Family::Mountain && worldFamily(Family::Cliff) == world::Family::Cliff &&
                  worldFamily(Family::Fog) == world::Family::Fog && worldFamily(Family::Swamp) == world::Family::Swamp &&
                  worldFamily(Family::Wood) == world::Family::Wood &&
                  worldFamily(Family::Pipeline) == world::Family::Pipeline && worldFamily(Family::Cave) == world::Family::Cave,
              "the obstacle families follow the world's order");

/// A short lower-case name for template names: "mountain", "cliff", ...
inline const char* familyName(Family family) { return world::familyName(worldFamily(family)); }

}  // namespace content::hazards
