#pragma once
// The base probe: is the stretch ahead free of raised bases and pipelines? The same line as the
// cliff probe, looking for the second-level layer (20). A false answer tells an obstacle spawner
// that a raised base is coming.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/world/CoverMemo.h"

class pipecheck : public engine::Behaviour {
 public:
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;

  /// True when no raised base lies on the line; may be called at any time.
  bool check() const;

 private:
  mutable worldstream::CoverMemo cover_;
};
