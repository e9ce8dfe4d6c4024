/*
 * Points the shared placer at the last-awakened FogObsInit and its static grant flag.
 */
#include "game/hazards/Fog2ndObsInit.h"

#include "game/hazards/FogObsInit.h"

ObstacleSpawner* Fog2ndObsInit::groundSpawner() const { return FogObsInit::fogobsinit.get(); }

bool& Fog2ndObsInit::granted() const { return FogObsInit::scndbase; }
