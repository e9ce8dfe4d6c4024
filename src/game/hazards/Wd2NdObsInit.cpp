/*
 * Binds the shared placement to WDObInit's statics; groundSpawner hands back null until a WDObInit
 * has started.
 */
#include "game/hazards/Wd2NdObsInit.h"

#include "engine/core/Log.h"
#include "game/hazards/WDObInit.h"

ObstacleSpawner* Wd2NdObsInit::groundSpawner() const { return WDObInit::wdobinit.get(); }

bool& Wd2NdObsInit::granted() const { return WDObInit::scndbase; }

void Wd2NdObsInit::placed(engine::GameObject& obstacle) { engine::Log::debug(obstacle.name()); }
