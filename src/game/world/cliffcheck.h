#pragma once
// The cliff probe: is the stretch ahead free of cliffs? Its line runs from the probe to its end
// marker and looks for the cliff sensors (layer 21) that every cliff piece carries. Obstacle
// spawners and the swamp and wood base builders ask it before they place anything.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/world/CoverMemo.h"

class cliffcheck : public engine::Behaviour {
 public:
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;

  /// True when no cliff sensor lies on the line; may be called at any time (it only remembers
  /// the sensor it found last, to answer again cheaply).
  bool check() const;

 private:
  mutable worldstream::CoverMemo cover_;
};
