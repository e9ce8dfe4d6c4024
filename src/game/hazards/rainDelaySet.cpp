/*
 * Start enables the first source and leaves the second to a delayed routine. Sources are picked by
 * component order and an index past the end is ignored, so an object with one source just lacks
 * the second layer.
 */
#include "game/hazards/rainDelaySet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {

void enableSource(engine::GameObject& o, std::size_t index) {
  auto sources = o.getComponents<engine::AudioSource>();
  if (index < sources.size()) sources[index]->setEnabled(true);
}

engine::Routine secondLayer(engine::GameObject& o) {
  co_await engine::WaitSeconds{rainDelaySet::secondLayerDelay};
  enableSource(o, 1);
}

}  // namespace

void rainDelaySet::start() {
  enableSource(gameObject(), 0);
  startRoutine(secondLayer(gameObject()));
}
