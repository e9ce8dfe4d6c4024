/*
 * Points the shared placer at the last-awakened ClfObsInit and its static grant flag.
 */
#include "game/hazards/Clf2ndBaseObsInit.h"

#include "game/hazards/ClfObsInit.h"

ObstacleSpawner* Clf2ndBaseObsInit::groundSpawner() const { return ClfObsInit::clfobsinit.get(); }

bool& Clf2ndBaseObsInit::granted() const { return ClfObsInit::scndbase; }
