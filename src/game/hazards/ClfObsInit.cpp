#include "game/hazards/ClfObsInit.h"

#include "game/hazards/ProbeReading.h"
#include "game/world/cliffcheck.h"
#include "game/world/groundscript.h"

void ClfObsInit::awake() { clfobsinit.reset(this); }

void ClfObsInit::start() {
  // A level starts on plain ground.
  groundscript::stat = 0;
  scndbase = false;
  distance = 0.0f;
  beginSpacing();
  cliffscript = probeOnChild<cliffcheck>(gameObject(), 0);
}

void ClfObsInit::whenDue() {
  if (reportsClear(cliffscript)) placeChosen();
  // Over a gap with the grant already up, it stays due and tries again next frame.
  if (!scndbase) {
    scndbase = true;
    restartWait();
  }
}
