#include "game/hazards/FogObsInit.h"

void FogObsInit::awake() { fogobsinit.reset(this); }

void FogObsInit::start() {
  firstobs = true;
  scndbase = false;
  distance = 0.0f;
  beginSpacing();
}

void FogObsInit::whenDue() {
  if (firstobs) placeChosen();
  if (!scndbase) {
    scndbase = true;
    restartWait();
  }
}
