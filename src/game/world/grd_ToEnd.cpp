/*
 * Strips movement from the listed scenery when enabled, and rigid bodies on request, while the
 * objects themselves stay.
 */
#include "game/world/grd_ToEnd.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/optimizeInit2.h"
#include "game/world/optimizeInitforFog.h"

namespace {

template <class T>
void removeBehaviour(engine::GameObject& object) {
  if (T* behaviour = object.getComponent<T>()) engine::destroy(*behaviour);
}

}  // namespace

void grd_ToEnd::start() { instance.reset(this); }

void grd_ToEnd::onEnable() {
  for (auto& entry : obj) {
    engine::GameObject* object = entry.get();
    if (!object) continue;
    removeBehaviour<optimizeInit2>(*object);
    removeBehaviour<optimizeInitforFog>(*object);
    // Calling an empty std::function throws, so the hook is tested first.
    if (removeSideMovement) removeSideMovement(*object);
  }
}

void grd_ToEnd::removeBodies() {
  // A short list sets the bound itself: two entries give n = 2, and obj[k] stays in range.
  const std::size_t n = std::min<std::size_t>(obj.size(), 4);
  for (std::size_t k = 0; k < n; ++k) {
    engine::GameObject* object = obj[k].get();
    if (!object) continue;
    removeBehaviour<engine::Rigidbody>(*object);
  }
}
