#pragma once
// The in-run stock panel: one icon per stock kind with the number owned. Kinds with no stock
// are hidden and the icons after them close up to the left, at the start of a run and whenever
// the last unit of a kind is used.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/state/BoostIndex.h"

class poweruppanelscript : public engine::Behaviour {
 public:
  /// Per stock kind: the number owned.
  std::array<engine::Ref<engine::Text>, BoostIndex::stockKinds> stockNo;
  /// Per stock kind: the icon, laid out left to right in index order.
  std::array<engine::Ref<engine::GameObject>, BoostIndex::stockKinds> icons;

  /// Shows the count of kind `i`; with none left, hides its icon and moves the later ones one
  /// place left.
  void check(int i);

 protected:
  void start() override;

 private:
  /// World distance between two neighbouring icons.
  float diff = 0.0f;
};
