/*
 * Spawns the dots in a single pass, one for each whole x, and makes none when there is no
 * template.
 */
#include "game/menus/MainpowerUpInit.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/menus/MainEneryDotscript.h"

void MainpowerUpInit::start() {
  if (!dot) return;
  const float rotation = transform().rotation();
  for (int i = firstX; i <= lastX; ++i) {
    const float y = engine::Random::range(-2.36f, 2.0f);
    engine::GameObject& copy = engine::instantiate(dot, {static_cast<float>(i), y}, rotation);
    sdf.reset(&copy);
    x = engine::Random::range(0.3f, 0.9f);
    // One number scales both axes, so a dot changes size without being stretched.
    copy.transform().setLocalScale({x, x});
    if (auto* body = copy.getComponent<engine::Rigidbody>()) body->addForce(MainEneryDotscript::randomPush());
  }
}
