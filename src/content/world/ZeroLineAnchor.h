#pragma once
// Keeps its object on the zero line whatever height its piece is laid at: the chasm under a
// mountain connecting piece, which the sequencer lays 0.4 below to 0.55 above the line, must
// meet the chasms of its neighbours at the ground line, not rise above it or open below it.
#include "engine/core/Behaviour.h"

namespace content::world {

class ZeroLineAnchor final : public engine::Behaviour {
 protected:
  void start() override;
};

}  // namespace content::world
