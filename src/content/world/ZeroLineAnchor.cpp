/*
 * On start, sets its object's height to 0, keeping x.
 */
#include "content/world/ZeroLineAnchor.h"

#include "engine/core/Transform.h"

namespace content::world {

void ZeroLineAnchor::start() { transform().setPosition({transform().position().x, 0.0f}); }

}  // namespace content::world
