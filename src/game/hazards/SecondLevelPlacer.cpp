/*
 * Runs one placement from start(): subclass hooks supply the spawner and its grant flag, and
 * placeFrom spends the grant only once an obstacle really exists.
 */
#include "game/hazards/SecondLevelPlacer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/hazards/ObstacleSpawner.h"

void SecondLevelPlacer::start() {
  ObstacleSpawner* spawner = groundSpawner();
  if (granted() && spawner) placeFrom(*spawner);
  engine::destroy(gameObject());
}

void SecondLevelPlacer::placeFrom(ObstacleSpawner& spawner) {
  // With 8 templates the draw covers indices 0 to 5. An empty list, like an empty slot below,
  // leaves the grant up.
  const int choices = std::min(6, static_cast<int>(spawner.obj2.size()));
  if (choices <= 0) return;
  const engine::TemplatePtr& chosen = spawner.obj2[static_cast<std::size_t>(chooseIndex(choices))];
  if (!chosen) return;
  engine::GameObject& obstacle = engine::instantiate(chosen, transform().position(), 0.0f);
  x.reset(&obstacle);
  obstacle.setParent(gameObject().parent(), true);
  placed(obstacle);
  spawner.counter() = 0.0f;
  granted() = false;
}

int SecondLevelPlacer::chooseIndex(int choices) { return engine::Random::range(0, choices); }
