/*
 * Registers the scenes with the engine and reads the run's figures out of the game's static state.
 * The HUD behaviours and base dressing are installed before any scene is registered. The figures
 * mix the live controller and runner, which may be absent, with tallies that outlast a scene.
 */
#include "content/Content.h"

#include <algorithm>

#include "content/TestScenes.h"
#include "content/climax/ClimaxStagehand.h"
#include "content/hazards/BaseDressing.h"
#include "content/hud/HudContent.h"
#include "content/levels/LevelScenes.h"
#include "content/menu/MenuScene.h"
#include "engine/core/Engine.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"

namespace content {

void registerScenes(engine::Engine& engine) {
  installHudBehaviours();
  hazards::installBaseDressing();
  registerTestScenes(engine.scenes());
  registerMenuScene(engine.scenes());
  registerLevelScenes(engine.scenes());
}

int firstSceneIndex() { return kMenuSceneIndex; }

bool climaxReached() { return climax::ClimaxStagehand::reached; }

std::vector<std::pair<std::string, double>> runFigures() {
  std::vector<std::pair<std::string, double>> figures;
  const RunEndTally& tally = GameUIController::tally;
  const mainfile* controller = mainfile::MainFile.get();
  // A life's miles count from the start of its level: at level 2 the first two levels' worth is
  // taken off. The result never drops below zero, and is zero with no controller.
  const float levelStart = static_cast<float>(playerinfo::data.level) * mainfile::milesPerLevel;
  const float thisLife = controller ? std::max(0.0f, controller->distance - levelStart) : 0.0f;
  // These entries are left out when there is no controller, so look figures up by name, not by
  // position.
  if (controller) {
    figures.emplace_back("distance", controller->distance);
    figures.emplace_back("level", controller->level);
  }
  // What the run's end has come to counts across scenes, the menu's included.
  figures.emplace_back("deaths", tally.deaths);
  // Miles of the life under way are added to the banked ones: 30 banked and 12 under way give 42.
  figures.emplace_back("miles_run", tally.milesBanked + thisLife);
  figures.emplace_back("best_life_miles", std::max(tally.bestSceneMiles, thisLife));
  figures.emplace_back("pickups", playerinfo::pwrcollected);
  figures.emplace_back("obstacle_hits", playerinfo::obstaclehit);
  figures.emplace_back("points", playerinfo::realpoint);
  if (const charscript* runner = charscript::script.get()) figures.emplace_back("health", runner->health);
  figures.emplace_back("level_complete", GameUIController::showcompletedboard ? 1.0 : 0.0);
  figures.emplace_back("levels_passed", tally.levelsPassed);
  figures.emplace_back("revives", tally.revives);
  figures.emplace_back("lives_spent", tally.livesSpent);
  figures.emplace_back("points_credited", tally.pointsCredited);
  return figures;
}

}  // namespace content
