#pragma once
// What the character asks of the run HUD: the death sequence with its revive offer, and the
// points and score-text reaction of an obstacle hit. The run-HUD controller on "Canvas"
// derives from this; the character finds it there when it starts.
#include "engine/core/Behaviour.h"

class RunHud : public engine::Behaviour {
 public:
  /// Starts the death sequence and the revive offer; a call while one is under way does nothing.
  virtual void savemescreen(bool save) = 0;
  /// An obstacle hit the character: points off and the score text's hit animation.
  virtual void obshitoccured() = 0;
};
