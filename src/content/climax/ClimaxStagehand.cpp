#include "content/climax/ClimaxStagehand.h"

#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/state/playerinfo.h"

namespace content::climax {
namespace {

bool isHazard(const engine::GameObject& o) {
  const int l = o.layer();
  return l == layer::kObstacles || l == layer::kSolidObstacles || l == layer::kHazard;
}

}  // namespace

void ClimaxStagehand::onEnable() {
  if (!placed_) {
    placed_ = true;
    if (engine::GameObject* runner = engine::findObject("CHARACTER"))
      transform().setPosition({runner->transform().position().x + lead, transform().position().y});
    for (auto& r : retired)
      if (engine::GameObject* o = r.get()) engine::destroy(*o);
    clearHazards();
  }
  if (engine::GameObject* s = stretch.get()) s->setActive(true);
  if (engine::GameObject* e = endSwitch.get()) e->setActive(true);
  if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->setMute(!playerinfo::data.music);
}

void ClimaxStagehand::clearHazards() {
  for (engine::GameObject* root : gameObject().scene().rootObjects())
    if (isHazard(*root)) engine::destroy(*root);
}

}  // namespace content::climax
