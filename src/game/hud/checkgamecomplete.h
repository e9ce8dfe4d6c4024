#pragma once
// The trigger of the level-complete board, on a child of the board. When the character runs
// into it, the board is handed to the camera (so it stays in view) and two seconds later the
// run HUD is told to show the level-complete panel; at the end of the last level at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class checkgamecomplete : public engine::Behaviour {
 public:
  /// Seconds of game time between the touch and the panel.
  static constexpr float panelDelay = 2.0f;

 protected:
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine setUpdate();

  // The character touches the board with several colliders: only the first touch counts, so
  // no second report can reach a later level's board.
  bool reached_ = false;
};
