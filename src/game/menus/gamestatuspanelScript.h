#pragma once
// The run-status panel: each time it is shown it fills in the run's figures.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class gamestatuspanelScript : public engine::Behaviour {
 public:
  /// [0] pick-ups collected, [1] distance, [2] obstacles hit.
  std::array<engine::Ref<engine::Text>, 3> txt;

 protected:
  void onEnable() override;
};
