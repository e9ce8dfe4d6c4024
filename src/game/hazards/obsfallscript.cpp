/*
 * Start lifts the object to the view's top edge; becoming visible starts a routine that waits,
 * then makes the body non-kinematic so that physics takes over.
 */
#include "game/hazards/obsfallscript.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {

engine::Routine release(engine::GameObject& self) {
  co_await engine::WaitSeconds{obsfallscript::delay};
  if (auto* body = self.getComponent<engine::Rigidbody>()) body->setKinematic(false);
  engine::Log::debug("OBS FALL " + std::to_string(self.engine().time().frameCount));
}

}  // namespace

void obsfallscript::start() {
  const engine::Camera* view = engine::Camera::main();
  if (!view) return;
  // Viewport y 1 is the top edge; only y is taken from it, so the obstacle keeps its own x.
  const float top = view->viewportToWorld({0.0f, 1.0f}).y;
  transform().setPosition({transform().position().x, top});
}

void obsfallscript::onBecameVisible() { startRoutine(release(gameObject())); }
