/*
 * Records each copy in the slot of its template, so that onDestroy() can walk the same slots and
 * remove what start() made.
 */
#include "game/hazards/FHcontroller.h"

#include "engine/core/Engine.h"

void FHcontroller::start() {
  dist = 0.0f;
  arsize = static_cast<float>(inits.size());
  if (initobjs.size() < inits.size()) initobjs.resize(inits.size());
  engine::GameObject* camera = engine::findObject("Main Camera");
  const engine::Vec2 at = transform().position();
  for (std::size_t i = 0; static_cast<float>(i) < arsize; ++i) {
    if (i == 0 && fresh) continue;
    if (!inits[i]) continue;
    engine::GameObject& copy = engine::instantiate(inits[i], {at.x - dist, at.y}, transform().rotation());
    initobjs[i].reset(&copy);
    // Only a copy that was made moves the offset on, so skipped and empty slots leave no gap: with
    // `fresh` set, inits[1] stands at the controller's own x.
    dist += 3.0f;
    if (camera) copy.setParent(camera, true);
  }
}

void FHcontroller::onDestroy() {
  // An entry already gone (or never made) is passed over; the others still go.
  for (std::size_t i = 0; static_cast<float>(i) < arsize && i < initobjs.size(); ++i)
    if (engine::GameObject* copy = initobjs[i].get()) engine::destroy(*copy);
}
