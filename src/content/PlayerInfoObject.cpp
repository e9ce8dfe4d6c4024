/*
 * Builds the object that carries the player-info component and its click sound; the button
 * callback holds an engine Ref to the source and tests it before playing.
 */
#include "content/PlayerInfoObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/playerinfo.h"

namespace content {

void addPlayerInfo(engine::Scene& scene) {
  engine::GameObject& holder = scene.createObject("playerinfo");
  auto& click = holder.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(engine::sounds::kClick), 0.8f);
  auto& info = holder.addComponent<playerinfo>();
  info.button = [source = engine::Ref<engine::AudioSource>(&click)] {
    if (source) source->play();
  };
}

}  // namespace content
