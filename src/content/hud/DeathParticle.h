#pragma once
// "particlesDie": one spark of the runner's death spray. The death sequence places one a frame
// at the runner, pushes it up and ahead, scales it and removes it two seconds later; it glows in
// the runner's colours, falls under a light gravity and fades as it goes. It has no collider,
// so it touches nothing.
#include "engine/core/Template.h"

namespace content {

const engine::TemplatePtr& deathParticle();

}  // namespace content
