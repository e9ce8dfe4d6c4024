#pragma once
// The wood ground selector: lays the next piece of wood ground at its own x and removes itself.
// Wood cliffs are plain three-piece runs: start, connecting piece, end.
#include <array>

#include "engine/core/Template.h"
#include "game/world/GroundSelector.h"

class groundscriptWood : public GroundSelector {
 public:
  /// 0 level ground, 1 after a cliff start, 2 after the connecting piece. Reset by the wood
  /// obstacle spawner when a level starts.
  static inline int stat = 0;

  std::array<engine::TemplatePtr, 6> cliff1{};
  std::array<engine::TemplatePtr, 6> orgrnd{};
  engine::TemplatePtr cliffcon;
  std::array<engine::TemplatePtr, 6> cliff2{};

 private:
  void layNext() override;
};
