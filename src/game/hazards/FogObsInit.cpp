#include "game/hazards/FogObsInit.h"

void FogObsInit::awake() { fogobsinit.reset(this); }

void FogObsInit::start() {
  firstobs = true;
  scndbase = false;
  distance = 0.0f;
  beginSpacing();
}

void FogObsInit::whenDue() {
  // Over a cliff nothing is placed; the grant below still goes to the next base.
  if (firstobs && footingClear()) placeChosen();
  if (!scndbase) {
    scndbase = true;
    restartWait();
  }
}
