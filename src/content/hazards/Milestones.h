#pragma once
// The mile signs: the signboard template and the milestone spawner that rides with the view.
#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// A wooden sign on a post, its board tilted and labelled when it starts ("milestone").
const engine::TemplatePtr& milestoneSign();

/// The milestone spawner "milesstonesInit" on `camera`, riding with the other spawners.
engine::GameObject& mountMilestoneSpawner(engine::GameObject& camera);

}  // namespace content::hazards
