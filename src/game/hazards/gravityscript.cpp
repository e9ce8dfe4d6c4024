/*
 * Settles once, a frame after start, whether a plank falls or holds, then removes itself and
 * leaves the plank in place.
 */
#include "game/hazards/gravityscript.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/collisionDetect.h"

namespace {

engine::Routine afterAFrame(gravityscript& plank, void (gravityscript::*then)()) {
  co_await engine::NextFrame{};
  (plank.*then)();
}

}  // namespace

void gravityscript::start() {
  obj.reset(gameObject().getComponent<engine::Rigidbody>());
  startRoutine(afterAFrame(*this, &gravityscript::decide));
}

void gravityscript::decide() {
  const int draw = engine::Random::range(0, 100);
  if (engine::Rigidbody* body = obj.get()) {
    // A raised goDown forces the fall whatever was drawn.
    if (draw < fallBelow || goDown) {
      if (collisionDetect* sounds = collisionDetect::colldetect()) sounds->woodbreaksoundplay();
      body->setKinematic(false);
      // The whole-number draw gives -5 to 4, so a plank can also drop without spin.
      body->addTorque(static_cast<float>(engine::Random::range(-5, 5)));
    } else {
      body->setKinematic(true);
    }
  }
  engine::destroy(*this);
}
