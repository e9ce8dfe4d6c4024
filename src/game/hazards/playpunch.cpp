/*
 * Start looks up the audio source, and each playPunch call reads the sound-effects setting afresh,
 * so a changed setting applies from the next punch.
 */
#include "game/hazards/playpunch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/state/playerinfo.h"

void playpunch::start() { punchAudio.reset(gameObject().getComponent<engine::AudioSource>()); }

void playpunch::playPunch() {
  if (!playerinfo::data.efx) return;
  if (engine::AudioSource* source = punchAudio.get()) source->play();
}
