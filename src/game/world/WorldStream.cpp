/*
 * Serves the streaming behaviours with line probes, piece laying, random draws and controller
 * lookups. Both lineCovered and feed go through one probe helper, and lay and feed share one
 * placing helper. The only state kept between calls is the caller's memo, which each probe may
 * update.
 */
#include "game/world/WorldStream.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/run/mainfile.h"

namespace worldstream {

namespace {

bool lineCoveredFrom(engine::Vec2 start, const engine::GameObject* end, int layer, CoverMemo& memo) {
  // Without an end marker the line becomes a single point, so only a collider at the rider's own
  // place can block it.
  const engine::Vec2 stop = end ? end->transform().position() : start;
  return memo.covered(start, stop, layer);
}

engine::GameObject& layAt(const engine::TemplatePtr& tmpl, const engine::GameObject& rider, float x, float height) {
  return engine::instantiate(tmpl, {x, height}, rider.transform().rotation());
}

}  // namespace

bool lineCovered(const engine::GameObject& from, const engine::GameObject* end, int layer, CoverMemo& memo) {
  return lineCoveredFrom(from.transform().position(), end, layer, memo);
}

engine::GameObject* lay(const engine::TemplatePtr& tmpl, const engine::GameObject& rider, float height) {
  if (!tmpl) return nullptr;
  return &layAt(tmpl, rider, rider.transform().position().x, height);
}

bool feed(const engine::GameObject& rider, const engine::GameObject* end, const engine::TemplatePtr& tmpl, int layer,
          CoverMemo& memo) {
  // The rider's place is read once: a line cast moves nothing.
  const engine::Vec2 at = rider.transform().position();
  // Probing comes before the template test, so the memo is refreshed even when the slot is empty.
  if (lineCoveredFrom(at, end, layer, memo)) return false;
  if (!tmpl) return false;
  layAt(tmpl, rider, at.x, 0.0f);
  return true;
}

int roll() { return engine::Random::range(0, 100); }

// The upper bound is excluded, so pick(2) gives 0 or 1 and fits a two-entry array; count must be
// at least 1.
int pick(int count) { return engine::Random::range(0, count); }

mainfile* findController() {
  engine::GameObject* holder = engine::findObject("mainscript");
  return holder ? holder->getComponent<mainfile>() : nullptr;
}

mainfile* controllerOnCamera() {
  // The child count is tested before child 0 is taken, so a bare camera yields null.
  engine::GameObject* camera = engine::findObject("Main Camera");
  if (!camera || camera->childCount() == 0) return nullptr;
  return camera->child(0).getComponent<mainfile>();
}

}  // namespace worldstream
