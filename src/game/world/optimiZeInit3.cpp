/*
 * Measures the tile once at start, then compares its right end with the camera on a timer.
 */
#include "game/world/optimiZeInit3.h"

#include "game/world/TileMeasure.h"

void optimiZeInit3::start() {
  size = tilemeasure::width(gameObject());
  halfsize = size * 0.5f;
  if (!haha) tilemeasure::dropStick(gameObject());
  campos.reset(tilemeasure::cameraObject());
  startRoutine(leapfrog());
}

engine::Routine optimiZeInit3::leapfrog() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{period};
  }
}

void optimiZeInit3::check() {
  engine::GameObject* cam = campos.get();
  if (!cam) return;
  // With a width of 10, the tile moves 20 once its centre is over 16 behind the camera.
  if (transform().position().x + halfsize < cam->transform().position().x - margin)
    transform().translate({2.0f * size, 0.0f});
}
