#include "content/climax/ClimaxStagehand.h"

#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/climaxControl.h"
#include "game/run/charVelocityController.h"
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

void ClimaxStagehand::update() {
  const climaxControl* climax = gameObject().getComponent<climaxControl>();
  if (held_ || !climax || !climax->lastScene || !climax->chaar) return;
  held_ = true;
  engine::GameObject& runner = *climax->chaar;
  if (auto* speed = runner.getComponent<charVelocityController>()) speed->setEnabled(false);
  if (auto* body = runner.getComponent<engine::Rigidbody>()) {
    body->setVelocity({0.0f, 0.0f});
    body->sleep();
  }
}

}  // namespace content::climax
