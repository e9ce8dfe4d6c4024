/*
 * Reads the sound-effects setting once at start but polls `deactivate` each frame; a source index
 * the object lacks is ignored.
 */
#include "game/hazards/woodCutterSoundDelay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/state/playerinfo.h"

void woodCutterSoundDelay::enableSource(std::size_t index, bool on) {
  auto sources = gameObject().getComponents<engine::AudioSource>();
  if (index < sources.size()) sources[index]->setEnabled(on);
}

void woodCutterSoundDelay::start() {
  if (!playerinfo::data.efx) return;
  enableSource(0, true);
  invoke([this] { enableSource(1, true); }, secondDelay);
}

void woodCutterSoundDelay::update() {
  if (!deactivate) return;
  // Repeated each frame while silenced, so a delayed start of source 1 that fires meanwhile is
  // switched off again.
  enableSource(1, false);
  enableSource(0, false);
}
