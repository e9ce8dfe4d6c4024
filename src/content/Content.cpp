#include "content/Content.h"

#include <algorithm>

#include "content/TestScenes.h"
#include "content/hazards/BaseDressing.h"
#include "content/hud/HudContent.h"
#include "content/levels/LevelRestart.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/RunTally.h"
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
  installLevelRestart();
  registerTestScenes(engine.scenes());
  registerMenuScene(engine.scenes());
  registerLevelScenes(engine.scenes());
}

int firstSceneIndex() { return kMenuSceneIndex; }

std::vector<std::pair<std::string, double>> runFigures() {
  std::vector<std::pair<std::string, double>> figures;
  const mainfile* controller = mainfile::MainFile.get();
  if (!controller) return figures;
  const float levelStart = static_cast<float>(playerinfo::data.level) * mainfile::milesPerLevel;
  const float thisLife = std::max(0.0f, controller->distance - levelStart);
  figures.emplace_back("distance", controller->distance);
  figures.emplace_back("level", controller->level);
  figures.emplace_back("deaths", run_tally::deaths());
  figures.emplace_back("miles_run", run_tally::milesBanked() + thisLife);
  figures.emplace_back("best_life_miles", std::max(run_tally::bestLife(), thisLife));
  figures.emplace_back("pickups", playerinfo::pwrcollected);
  figures.emplace_back("obstacle_hits", playerinfo::obstaclehit);
  figures.emplace_back("points", playerinfo::realpoint);
  if (const charscript* runner = charscript::script.get()) figures.emplace_back("health", runner->health);
  figures.emplace_back("level_complete", GameUIController::showcompletedboard ? 1.0 : 0.0);
  return figures;
}

}  // namespace content
