/*
 * Measures width and scale once at start, so later scale changes do not affect the timed checks.
 */
#include "game/world/optimizeInit2.h"

#include "game/world/TileMeasure.h"

void optimizeInit2::start() {
  size = tilemeasure::width(gameObject());
  scale = transform().lossyScale().x;
  // With size 10 and scale 2, the tile reaches 20 right of a left-edge pivot but 10 right of a
  // central one.
  halfsize = anchorLeft ? scale * size : scale * size * 0.5f;
  if (!haha) tilemeasure::dropStick(gameObject());
  campos.reset(tilemeasure::cameraObject());
  startRoutine(leapfrog());
}

engine::Routine optimizeInit2::leapfrog() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{period};
  }
}

void optimizeInit2::check() {
  engine::GameObject* cam = campos.get();
  if (!cam) return;
  if (transform().position().x + halfsize < cam->transform().position().x - margin)
    transform().translate({2.0f * size * scale, 0.0f});
}
