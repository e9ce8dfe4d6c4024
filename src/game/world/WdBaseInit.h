#pragma once
// The wood levels' raised-base builder: single bases at height 0.6, checked every 0.3 s, kept
// off cliffs by the cliff probe on the scene object "cliffscript".
#include "game/world/LoneBaseBuilder.h"

class WdBaseInit : public LoneBaseBuilder {
 protected:
  cliffcheck* findProbe() const override;
  float cadence() const override { return 0.3f; }
  float height() const override { return 0.6f; }
};
