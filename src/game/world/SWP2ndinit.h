#pragma once
// The swamp levels' raised-base builder: single bases at height 0.3, checked every 0.2 s, kept
// off cliffs by the cliff probe on its own first child.
#include "game/world/LoneBaseBuilder.h"

class SWP2ndinit : public LoneBaseBuilder {
 protected:
  cliffcheck* findProbe() const override;
  float cadence() const override { return 0.2f; }
  float height() const override { return 0.3f; }
};
