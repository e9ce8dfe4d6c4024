#pragma once
// The wood ground selector: lays the next piece of wood ground at its own x and removes itself.
// Wood cliffs are plain three-piece runs: start, connecting piece, end.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

class mainfile;

class groundscriptWood : public engine::Behaviour {
 public:
  /// 0 level ground, 1 after a cliff start, 2 after the connecting piece. Reset by the wood
  /// obstacle spawner when a level starts.
  static inline int stat = 0;

  std::array<engine::TemplatePtr, 6> cliff1{};
  std::array<engine::TemplatePtr, 6> orgrnd{};
  engine::TemplatePtr cliffcon;
  std::array<engine::TemplatePtr, 6> cliff2{};
  engine::Ref<mainfile> mainscript;

 protected:
  void start() override;

 private:
  engine::Routine setUpdate();
  void layNext();
  void holdLevel(bool hold);
};
