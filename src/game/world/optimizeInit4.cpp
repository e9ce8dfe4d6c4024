/*
 * Leapfrogs on a timer until a process-wide flag, raised through a hook in the level controller,
 * makes each tile's next check remove the behaviour.
 */
#include "game/world/optimizeInit4.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/mainfile.h"
#include "game/world/TileMeasure.h"

void optimizeInit4::connectToLevelController() {
  // The hook touches static state alone, so it does not depend on the tile that installed it, and
  // installing it again changes nothing.
  mainfile::breakProgram = [] { breakProgram = true; };
}

void optimizeInit4::awake() { connectToLevelController(); }

void optimizeInit4::start() {
  // The measuring collider is not dropped after this, because check() enables the tile's box when
  // the climax comes.
  size = tilemeasure::width(gameObject());
  halfsize = size * 0.5f;
  campos.reset(tilemeasure::cameraObject());
  startRoutine(leapfrog());
}

engine::Routine optimizeInit4::leapfrog() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{period};
  }
}

void optimizeInit4::check() {
  if (breakProgram) {
    // The climax takes the tile as it stands; this check still runs once.
    if (engine::BoxCollider* box = tilemeasure::stick(gameObject())) box->setEnabled(true);
    engine::destroy(*this);
  }
  engine::GameObject* cam = campos.get();
  if (!cam) return;
  if (transform().position().x + halfsize < cam->transform().position().x - margin)
    transform().translate({2.0f * size, 0.0f});
}
