#pragma once
// The swamp ground selector: lays the next piece of swamp ground at its own x and removes
// itself. A swamp cliff has one connecting piece and, one time in ten after each connecting
// piece, is lengthened by an extra gap piece and a further connecting piece.
#include <array>

#include "engine/core/Template.h"
#include "game/world/GroundSelector.h"

class groundScriptSwamp : public GroundSelector {
 public:
  /// 0 level ground, 1 after a cliff start or an extra gap, 2 after a connecting piece that
  /// ends the cliff next, 3 after a connecting piece that lengthens it. Reset by the wood
  /// obstacle spawner when a level starts.
  static inline int stat = 0;

  std::array<engine::TemplatePtr, 6> cliff1{};
  std::array<engine::TemplatePtr, 4> orgrnd{};
  engine::TemplatePtr cliffcon;
  /// The extra gap piece that lengthens a cliff.
  engine::TemplatePtr cliffspace2;
  std::array<engine::TemplatePtr, 6> cliff2{};

 private:
  void layNext() override;
};
