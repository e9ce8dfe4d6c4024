#pragma once
// The scenery that the several-stream spawners lay besides the ground: the wood's three rows
// of trees (streams 12 to 14), the cave's ceiling (stream 16) and the cave finale's closing set
// (placed once each: the far wall, the pillars, the gate, the first piece of the climax ground
// and the vault above it).
#include <array>

#include "engine/core/Template.h"

namespace content::world {

/// The wood spawner's slots 1..3: far trunks, mid trunks, undergrowth (slot 0 and 4 empty).
std::array<engine::TemplatePtr, 3> woodStreams();
/// The cave spawner's slot 1: the ceiling.
engine::TemplatePtr caveCeiling();
/// The closing set's slots 0..5 (slot 0 is not used and stays empty).
std::array<engine::TemplatePtr, 6> closingSet();

}  // namespace content::world
