#pragma once
// The terrain families whose obstacles differ in material and colour.
namespace content::hazards {

enum class Family { Mountain, Cliff, Fog, Swamp, Wood, Pipeline, Cave };

inline constexpr Family kFamilies[] = {Family::Mountain, Family::Cliff, Family::Fog,     Family::Swamp,
                                       Family::Wood,     Family::Pipeline, Family::Cave};

/// A short lower-case name for template names: "mountain", "cliff", ...
const char* familyName(Family family);

}  // namespace content::hazards
