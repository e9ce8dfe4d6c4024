#pragma once
// The climax stream: every 0.2 s, once the closing set of the cave finale has put its ground
// piece in place (`instantiatercavecon.ok`), lays slot 0 on the ground stream (layer 15) when
// the line is clear. It runs while its object is switched on, so the scene can leave it off
// until the climax begins; slot 1 is not used.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class instantiaterClimax : public engine::Behaviour {
 public:
  /// Work index.
  int i = 0;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  std::array<engine::TemplatePtr, 2> obj{};

  static constexpr float cadence = 0.2f;

 protected:
  void onEnable() override;

 private:
  engine::Routine instantiating();
  worldstream::CoverMemo cover_;
};
