#include "game/hazards/WDObInit.h"

#include "game/hazards/ProbeReading.h"
#include "game/world/cliffcheck.h"
#include "game/world/groundScriptSwamp.h"
#include "game/world/groundscriptWood.h"
#include "game/world/pipecheck.h"

void WDObInit::start() {
  // A level starts on plain ground, in wood and in swamp alike.
  groundscriptWood::stat = 0;
  groundScriptSwamp::stat = 0;
  wdobinit.reset(this);
  distance = 0.0f;
  beginSpacing();
  cliffscript = probeOnChild<cliffcheck>(gameObject(), 0);
  basescript = probeOnChild<pipecheck>(gameObject(), 1);
}

void WDObInit::whenDue() {
  const bool cliffClear = reportsClear(cliffscript);
  const bool baseClear = reportsClear(basescript);
  if (cliffClear && baseClear) {
    placeChosen();
    return;
  }
  // Only a gap ahead: wait for it to pass.
  if (baseClear) return;
  // A base ahead: grant it the next obstacle once per interval, otherwise wait.
  if (!scndbase) {
    scndbase = true;
    restartWait();
  }
}
