#pragma once
// The soul particle of the closing climax: a small golden light that hovers where it is laid,
// flickers on its own beat, and once the runner's swelling magnet touches it is drawn to the
// runner and circles it, slowing as it comes.
#include "engine/core/Template.h"

namespace content::climax {

/// "soul": a weightless body with drag, a trigger circle the magnet area meets, the particle
/// script and an animator that makes the light flicker.
const engine::TemplatePtr& soulParticle();

/// The trigger circle's radius before the climax scales the particle (0.25 to 0.5).
inline constexpr float kSoulRadius = 0.5f;

}  // namespace content::climax
