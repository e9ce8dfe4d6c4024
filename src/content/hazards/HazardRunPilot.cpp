#include "content/hazards/HazardRunPilot.h"

#include <algorithm>

#include "content/Layers.h"
#include "content/hazards/HazardLayout.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/run/charscript.h"

namespace content::hazards {

void HazardRunPilot::update() {
  charscript* runner = charscript::script.get();
  if (!runner) return;
  runner->health = std::max(runner->health, 80.0f);
  if (engine::Input::touchCount() > 0) handedOver_ = true;
  if (handedOver_ || !charscript::grounded) return;
  // A line at knee height from just ahead of the runner to a take-off distance away: knee
  // height over whatever it stands on, the ground or a raised base.
  const engine::Vec2 at = runner->transform().position();
  const float y = at.y - 0.02f;
  const auto hit = engine::Physics::current().linecast({at.x + 0.4f, y}, {at.x + 2.2f, y},
                                                        engine::LayerMask::of(layer::kObstacles));
  if (hit) runner->charJump();
}

}  // namespace content::hazards
