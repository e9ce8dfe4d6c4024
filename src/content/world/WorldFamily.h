#pragma once
// The terrain families of the world: each has its own palette, ground pieces, raised bases and
// backdrop. The cave finale's climax stretch counts as a family of its own.
#include <array>

namespace content::world {

enum class Family { Mountain, Cliff, Fog, Swamp, Wood, Pipeline, Cave, Climax };

inline constexpr std::array<Family, 8> kFamilies = {Family::Mountain, Family::Cliff, Family::Fog,      Family::Swamp,
                                                    Family::Wood,     Family::Pipeline, Family::Cave, Family::Climax};

/// A short lower-case name: "mountain", "cliff", ... (template and scene names).
const char* familyName(Family family);

/// The family of a level scene's terrain (0 mountain ... 6 cave, 7 the cave finale, which the
/// rig builds as cave streams followed by the climax stretch).
Family familyOfLevel(int level);

}  // namespace content::world
