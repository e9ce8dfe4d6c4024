#pragma once
// The second-level placer of the pipeline pieces (grants of FhObsinit). Unlike the other
// placers it never repeats the template placed just before, across all its instances.
#include "game/hazards/SecondLevelPlacer.h"

class pipelineOBSinit : public SecondLevelPlacer {
 public:
  /// The template index placed last by any pipelineOBSinit, and the candidate while drawing.
  static inline int last = 0;
  static inline int lastemp = 0;

 protected:
  ObstacleSpawner* groundSpawner() const override;
  bool& granted() const override;
  int chooseIndex(int choices) override;
};
