/*
 * Carries the scene from the endless run into the climax in one-way steps. Switching on places the
 * stage, clears the old world and wakes the new; update then waits for climaxControl to have its
 * runner, takes over a swipe in progress, retires the swipe reader and finally stops the runner.
 * Flags make the one-time steps happen once.
 */
#include "content/climax/ClimaxStagehand.h"

#include <string>

#include "content/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/climaxControl.h"
#include "game/run/charVelocityController.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"

namespace content::climax {
namespace {

bool isHazard(const engine::GameObject& o) {
  const int l = o.layer();
  return l == layer::kObstacles || l == layer::kSolidObstacles || l == layer::kHazard;
}

}  // namespace

void ClimaxStagehand::onEnable() {
  // Placing and clearing must not repeat on a later enable, which would move the stage again. Only
  // x follows the runner: at 500 with a lead of 45 the stage stands at 545.
  if (!placed_) {
    placed_ = true;
    if (engine::GameObject* runner = engine::findObject("CHARACTER"))
      transform().setPosition({runner->transform().position().x + lead, transform().position().y});
    engine::Log::debug("the climax stands at x " + std::to_string(transform().position().x));
    for (auto& r : retired)
      if (engine::GameObject* o = r.get()) engine::destroy(*o);
    clearHazards();
  }
  if (engine::GameObject* s = stretch.get()) s->setActive(true);
  if (engine::GameObject* e = endSwitch.get()) e->setActive(true);
  if (auto* music = gameObject().getComponent<engine::AudioSource>()) music->setMute(!playerinfo::data.music);
}

void ClimaxStagehand::takeOverSwipe() {
  // A swipe begun on the HUD's reader, hidden by the climax's setup, goes on on the stage's,
  // which has not seen it begin (and has started since).
  touchInputScript* mine = swipes ? swipes->getComponent<touchInputScript>() : nullptr;
  engine::GameObject* hud = engine::findObject("Canvas");
  if (!mine || !hud) return;
  // The argument includes inactive children, needed because the HUD is already hidden.
  for (touchInputScript* reader : hud->getComponentsInChildren<touchInputScript>(true))
    if (reader->enabled() && reader->run) {
      mine->beg = reader->beg;
      mine->run = true;
    }
}

void ClimaxStagehand::clearHazards() {
  // Only root objects are tested, so hazards nested under another root stay.
  for (engine::GameObject* root : gameObject().scene().rootObjects())
    if (isHazard(*root)) engine::destroy(*root);
}

void ClimaxStagehand::update() {
  const climaxControl* climax = gameObject().getComponent<climaxControl>();
  if (!climax || !climax->chaar) return;
  engine::GameObject& runner = *climax->chaar;
  if (!tookOver_) {
    tookOver_ = true;
    takeOverSwipe();
  }
  // With the stage at 545 and a limit of -16, swipes end once the runner passes 529.
  if (engine::GameObject* reader = swipes.get();
      reader && reader->activeSelf() && runner.transform().position().x > transform().position().x + swipesUntil)
    reader->setActive(false);
  if (climax->charInClimax && !reached) {
    reached = true;
    engine::Log::debug("the runner entered the climax at x " + std::to_string(runner.transform().position().x));
  }
  if (!held_ && climax->lastScene) holdRunner(runner);
}

void ClimaxStagehand::holdRunner(engine::GameObject& runner) {
  held_ = true;
  // The speed controller goes first so that it cannot set a new velocity after the body is
  // stopped.
  if (auto* speed = runner.getComponent<charVelocityController>()) speed->setEnabled(false);
  if (auto* body = runner.getComponent<engine::Rigidbody>()) {
    body->setVelocity({0.0f, 0.0f});
    body->sleep();
  }
}

}  // namespace content::climax
