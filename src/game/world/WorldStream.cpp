#include "game/world/WorldStream.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/run/mainfile.h"

namespace worldstream {

bool lineCovered(const engine::GameObject& from, const engine::GameObject* end, int layer) {
  const engine::Vec2 start = from.transform().position();
  const engine::Vec2 stop = end ? end->transform().position() : start;
  return engine::Physics::current().linecast(start, stop, engine::LayerMask::of(layer)).has_value();
}

engine::GameObject* lay(const engine::TemplatePtr& tmpl, const engine::GameObject& rider, float height) {
  if (!tmpl) return nullptr;
  const engine::Vec2 at{rider.transform().position().x, height};
  return &engine::instantiate(tmpl, at, rider.transform().rotation());
}

bool feed(const engine::GameObject& rider, const engine::GameObject* end, const engine::TemplatePtr& tmpl, int layer) {
  if (lineCovered(rider, end, layer)) return false;
  return lay(tmpl, rider) != nullptr;
}

int roll() { return engine::Random::range(0, 100); }

int pick(int count) { return engine::Random::range(0, count); }

mainfile* findController() {
  engine::GameObject* holder = engine::findObject("mainscript");
  return holder ? holder->getComponent<mainfile>() : nullptr;
}

mainfile* controllerOnCamera() {
  engine::GameObject* camera = engine::findObject("Main Camera");
  if (!camera || camera->childCount() == 0) return nullptr;
  return camera->child(0).getComponent<mainfile>();
}

}  // namespace worldstream
