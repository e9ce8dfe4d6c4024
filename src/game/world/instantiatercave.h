#pragma once
// The cave spawner: two independent streams probed and fed in one step, slot 0 on the ground
// stream (layer 15) and slot 1 on layer 16 (the cave's ceiling).
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class instantiatercave : public engine::Behaviour {
 public:
  /// Work index.
  int i = 0;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  std::array<engine::TemplatePtr, 2> obj{};

 protected:
  void start() override;

 private:
  engine::Routine instantiating();
  std::array<worldstream::CoverMemo, 2> cover_;
};
