/*
 * Starts the spacing from zero and places when due; a gap restarts nothing, so the spawner stays
 * due until its probe reads clear.
 */
#include "game/hazards/MtObsInit.h"

#include "game/hazards/ProbeReading.h"
#include "game/world/cliffcheck.h"
#include "game/world/groundscript.h"

void MtObsInit::start() {
  // A level starts on plain ground.
  groundscript::stat = 0;
  distance = 0.0f;
  beginSpacing();
  cliffscript = probeOnChild<cliffcheck>(gameObject(), 0);
}

void MtObsInit::whenDue() {
  if (reportsClear(cliffscript)) placeChosen();
}
