#include "game/hazards/pipelineOBSinit.h"

#include "engine/core/Random.h"
#include "game/hazards/FhObsinit.h"

ObstacleSpawner* pipelineOBSinit::groundSpawner() const { return FhObsinit::fhobsinit.get(); }

bool& pipelineOBSinit::granted() const { return FhObsinit::scndbase; }

int pipelineOBSinit::chooseIndex(int choices) {
  // With a single template there is nothing else to take.
  if (choices < 2) return last = lastemp = 0;
  do {
    lastemp = engine::Random::range(0, choices);
  } while (lastemp == last);
  last = lastemp;
  return last;
}
