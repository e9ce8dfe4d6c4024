#pragma once
// The five air hazards the pick-up spawner releases: spinning sharp things, tagged "airhurt",
// each with a hurting trigger on "obstacles", a dynamic body without gravity (their own
// behaviour throws them at the runner with a spin) and a buzzing loop that stays off until the
// spawner switches it on.
#include <array>

#include "engine/core/Template.h"

namespace content::hazards {

/// "airShuriken", "airSaw", "airMine", "airThornPod", "airMace".
const std::array<engine::TemplatePtr, 5>& airHazards();

/// The radius of their hurting circle, in local units.
inline constexpr float kAirHazardRadius = 0.38f;

}  // namespace content::hazards
