#pragma once
// The obstacles that move: rocks and icicles that drop from the top of the view, spinning saws,
// rolling tyres and logs, and the wood cutter. Each family's ground set trades some of its still
// obstacles for the moving ones that suit it.
#include <vector>

#include "content/hazards/Family.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// A rock (mountain, cliff) or an icicle (cave) that hangs at the top edge of the view and
/// drops a second after it comes into sight; it thuds and raises dust where it lands.
engine::TemplatePtr fallingHazard(Family family);
/// A saw blade on a post that spins up when it starts.
engine::TemplatePtr spinningSaw(Family family);
/// A tyre (pipeline) or a mossy log end (swamp) given a random roll when it starts.
engine::TemplatePtr roller(Family family);
/// The wood family's wood cutter: a saw buzzing through a log, its sounds a moment apart.
engine::TemplatePtr woodCutter();

/// Puts the family's moving obstacles into its ground set in place of some still ones.
void addMovingObstacles(Family family, std::vector<engine::TemplatePtr>& groundSet);

/// A solid disc on a layer that meets nothing, so a body whose colliders are all triggers
/// still has the inertia a torque needs to spin it.
void addSpinMass(engine::GameObject& root, float radius);

}  // namespace content::hazards
