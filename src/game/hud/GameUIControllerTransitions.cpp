// Leaving a level scene: restart, back to the menu and on to the next level, each saving the
// record first and loading the new scene behind the loading overlay; and at the end of the last
// level, the hand-over to the closing climax in the same scene.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"
#include "game/world/grd_ToEnd.h"

namespace {

constexpr int kMenuScene = 0;
/// The level count once the last level is passed.
constexpr int kClimaxLevel = 8;
/// The background load holds a finished scene back at 0.9; just below it the scene may go.
constexpr float kLoadedProgress = 0.89f;

void destroyNamed(const char* name) {
  if (engine::GameObject* object = engine::findObject(name)) engine::destroy(*object);
}

}  // namespace

void GameUIController::clickSound() {
  if (playerinfo* info = playerinfo::PlayerInfo()) info->ButtonPlay();
}

void GameUIController::restart() {
  if (op) return;  // a scene is already on its way
  clickSound();
  chance = 1;
  if (playerinfo* info = playerinfo::PlayerInfo()) info->removebanner();
  DataSaver::saveData(playerinfo::data);
  // The level controller wrote the level being played into the record when it started.
  startLoad(playerinfo::data.level + 1);
}

void GameUIController::mainMenu() {
  if (op) return;
  DataSaver::saveData(playerinfo::data);
  clickSound();
  startLoad(kMenuScene);
}

void GameUIController::nextLevel() {
  if (op) return;
  clickSound();
  ++tally.levelsPassed;
  if (!mainscript || mainscript->levelReached() != kClimaxLevel) {
    // The points go along: the next scene starts with them and credits only what is added.
    DataSaver::score = DataSaver::caryforward = static_cast<int>(playerinfo::realpoint);
    DataSaver::saveData(playerinfo::data);
    startLoad(gameObject().scene().index() + 1);
    return;
  }

  // The last level is passed: the climax, already under way, takes over this scene.
  DataSaver::saveData(playerinfo::data);
  mainscript->levelpassed = false;
  engine::Time::setTimeScale(1.0f);
  setSwipeReader(healthIndic ? &healthIndic->gameObject() : nullptr, true);
  if (heartbeat) heartbeat->setActive(false);
  if (engine::AudioSource* music = runMusic()) music->setLoop(false);
  if (levelcompleted) levelcompleted->setActive(false);
  if (aa) engine::destroy(*aa);
  showlevelpassed = false;
  charscript::runFriction = 0.0f;
  destroyNamed("powerUpsInits");
  destroyNamed("milesstonesInit");
  mainscript->distance = 0.0f;
  if (bottomDistance) bottomDistance->setEnabled(false);
  if (grd_ToEnd* end = grd_ToEnd::instance.get()) end->removeBodies();
}

// The scene load ------------------------------------------------------------------------------

void GameUIController::startLoad(int sceneIndex) {
  bankSceneMiles();
  startRoutine(LoadFunction(sceneIndex));
}

engine::Routine GameUIController::LoadFunction(int i) {
  if (fadeOverlay) fadeOverlay->setActive(true);
  if (tipText) {
    const int tip = engine::Random::range(0, static_cast<int>(DataSaver::tips.size()));
    tipText->setText(std::string(DataSaver::tips[static_cast<std::size_t>(tip)]));
  }
  op = engine().loadSceneAsync(i);
  op->setAllowActivation(false);
  for (;;) {
    const float p = op->progress();
    if (loadlogo) loadlogo->setFillAmount(p / kLoadedProgress);
    if (p >= kLoadedProgress) {
      op->setAllowActivation(true);
      co_return;
    }
    if (op->isDone()) {
      // There is no such scene: stay in this one rather than behind the overlay for good.
      engine::Log::error("the scene " + std::to_string(i) + " could not be loaded");
      if (fadeOverlay) fadeOverlay->setActive(false);
      op.reset();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void GameUIController::bankSceneMiles() {
  if (!mainscript) return;
  const float levelStart = static_cast<float>(playerinfo::data.level) * mainfile::milesPerLevel;
  const float run = std::max(0.0f, mainscript->distance - levelStart);
  tally.milesBanked += run;
  tally.bestSceneMiles = std::max(tally.bestSceneMiles, run);
}
