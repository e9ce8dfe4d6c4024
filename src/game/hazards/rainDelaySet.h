#pragma once
// Rain: its first sound layer (audio source 0) starts at once, the second (source 1) joins
// 2 s later. Rain is ambience: it plays whatever the sound-effects setting, and silencing the
// hazards leaves it alone. Both sources are off in the template.
#include "engine/core/Behaviour.h"

class rainDelaySet : public engine::Behaviour {
 public:
  static constexpr float secondLayerDelay = 2.0f;

 protected:
  void start() override;
};
