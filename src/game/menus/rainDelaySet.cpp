/*
 * Enables audio sources by their component order: index 0 at start, index 1 from a routine that
 * waits first.
 */
#include "game/menus/rainDelaySet.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void rainDelaySet::start() {
  enableSource(0);
  startRoutine(secondSound());
}

engine::Routine rainDelaySet::secondSound() {
  co_await engine::WaitSeconds{secondSoundDelay};
  enableSource(1);
}

void rainDelaySet::enableSource(std::size_t index) {
  auto sources = gameObject().getComponents<engine::AudioSource>();
  // An index without a source is skipped.
  if (index < sources.size()) sources[index]->setEnabled(true);
}
