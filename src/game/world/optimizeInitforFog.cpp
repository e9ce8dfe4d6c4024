/*
 * Measures the scaled tile at start, then checks it on a timer; each jump changes its look as well
 * as its place, so the repeat is less plain.
 */
#include "game/world/optimizeInitforFog.h"

#include "engine/core/Random.h"
#include "game/world/TileMeasure.h"

void optimizeInitforFog::start() {
  size = tilemeasure::width(gameObject());
  scale = transform().lossyScale().x;
  halfsize = size * 0.5f * scale;
  tilemeasure::dropStick(gameObject());
  campos.reset(tilemeasure::cameraObject());
  spriteR.reset(gameObject().getComponent<engine::SpriteRenderer>());
  // Other variants start no routine, so they are measured and lose their collider but are not
  // checked again.
  if (val == 0 || val == 1) startRoutine(leapfrog());
}

engine::Routine optimizeInitforFog::leapfrog() {
  for (;;) {
    check();
    co_await engine::WaitSeconds{period};
  }
}

void optimizeInitforFog::check() {
  engine::GameObject* cam = campos.get();
  if (!cam) return;
  // With size 10 and scale 2, halfsize is 10: the tile jumps 40 once its centre is over 18 behind
  // the camera.
  if (transform().position().x + halfsize < cam->transform().position().x - margin) jump();
}

void optimizeInitforFog::jump() {
  // Half turns about x, y and z: a mirror top to bottom, a mirror side to side, a half turn.
  const bool aboutX = engine::Random::range(0, 2) == 1;
  const bool aboutY = engine::Random::range(0, 2) == 1;
  const bool aboutZ = engine::Random::range(0, 2) == 1;
  transform().setFlip(aboutY, aboutX);
  transform().setRotation(aboutZ ? 180.0f : 0.0f);
  transform().translate({2.0f * size * scale, 0.0f});
  // The whole colour is replaced with white, so an earlier tint is lost.
  if (val == 0)
    if (engine::SpriteRenderer* sprite = spriteR.get())
      sprite->setColor(engine::Color(1.0f, 1.0f, 1.0f, engine::Random::range(minAlpha, 1.0f)));
}
