#pragma once
// The obstacle templates of every terrain family. A ground obstacle is dropped on the zero line
// and stands on the ground below it; a second-level obstacle is set on a raised base by a
// placer riding in the base piece and stands on the placer's point. Each obstacle's root is on
// the solid-obstacle layer (19) with a low solid core, which the shield switches off and the
// obstacle clean-up removes; its child "hurt" carries the hurting trigger on "obstacles".
#include <array>
#include <vector>

#include "content/hazards/Family.h"
#include "engine/core/Template.h"

namespace content::hazards {

/// Eight ground obstacles of the family (no two alike), in a fixed order.
const std::vector<engine::TemplatePtr>& groundObstacles(Family family);

/// Six smaller obstacles for the family's raised bases.
const std::vector<engine::TemplatePtr>& secondLevelObstacles(Family family);

/// The two fan variants: "fanBig" and "fanSmall", each with turning blades (an animator whose
/// speed the fan behaviour sets) and a hurting trigger around the rotor.
const std::array<engine::TemplatePtr, 2>& fanVariants();

/// A ground obstacle that picks one of the two fans when it is placed ("fanObstacle").
const engine::TemplatePtr& fanObstacle();

}  // namespace content::hazards
