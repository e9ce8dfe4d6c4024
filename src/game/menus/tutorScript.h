#pragma once
// The first-run tutorial. While the saved record's `firstplay` is set it shows its panels over
// the frozen game: the first ones while the run has not begun, then it lets the player run
// until the character's health falls below 30, freezes the game again for the last two panels,
// fills the health up, clears `firstplay` and removes itself. In later runs it removes itself
// and its panels at once. The run HUD's start freezes the game on a first play.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class tutorScript : public engine::Behaviour {
 public:
  /// The panels in showing order (five in the game's scenes).
  std::vector<engine::Ref<engine::GameObject>> panels;

  /// Bound to each panel's button: moves on to the next step.
  void PanelUpdate();

  /// How many panels a later run removes.
  static constexpr int panelCount = 5;
  /// Below this health the closing panels come.
  static constexpr float lowHealth = 30.0f;

  /// The index of the panel shown last (read by tests and the autoplay report).
  int shownPanel() const { return no; }
  bool waitingForLowHealth() const { return checkhealth; }

 protected:
  void start() override;
  void update() override;

 private:
  void show(int index, bool visible);

  int no = 0;
  bool checkhealth = false;
};
