#pragma once
// The woods spawner: four independent streams probed and fed in slot order in one step, slot k
// on layer 11 + k (12 to 15; slot 4 is the ground stream). Slot 0 is not used.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class instantiaterwoods : public engine::Behaviour {
 public:
  /// Work index.
  int i = 0;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  std::array<engine::TemplatePtr, 5> obj{};

 protected:
  void start() override;

 private:
  engine::Routine instantiating();
  std::array<worldstream::CoverMemo, 5> cover_;
};
