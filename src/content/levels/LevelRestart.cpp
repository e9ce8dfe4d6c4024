/*
 * Answers the HUD's death hook: the life's miles go to the tally at once, and a routine run by the
 * HUD waits out the delay, saves the player data and loads the same level afresh.
 */
#include "content/levels/LevelRestart.h"

#include "content/levels/RunTally.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/hud/HudHooks.h"
#include "game/run/mainfile.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

engine::Routine restartAfterDeath() {
  co_await engine::WaitSeconds{kRestartDelay};
  DataSaver::saveData(playerinfo::data);
  // Level L has scene index L + 1, so a death on level 2 loads scene 3.
  engine::Engine::current().loadScene(playerinfo::data.level + 1);
}

void onDeath(GameUIController& hud, bool) {
  // Health and a fall can both end the run in one check: one restart.
  static engine::Ref<GameUIController> restarting;
  // A second call from the same HUD stops here, so a life is tallied once; the next scene's HUD is
  // a different object and passes.
  if (restarting == &hud) return;
  restarting.reset(&hud);
  if (const mainfile* controller = mainfile::MainFile.get())
    run_tally::lifeEnded(static_cast<float>(playerinfo::data.level) * mainfile::milesPerLevel, controller->distance);
  engine::Log::debug("the run ended: the level starts again");
  hud.startRoutine(restartAfterDeath());
}

}  // namespace

void installLevelRestart() {
  if (!HudHooks::deathSequence) HudHooks::deathSequence = onDeath;
}

}  // namespace content
