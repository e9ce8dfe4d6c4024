#pragma once
// The revive window's countdown: ten real seconds ("10 SECONDS LEFT" down to "0 SECONDS LEFT"),
// then it gives way to the game-over panel. While an advertisement status message is on show
// the window shows that instead and does not close.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class reviveScreenScript : public engine::Behaviour {
 public:
  /// The countdown text.
  engine::Ref<engine::Text> timeText;
  /// The game-over panel, shown when the countdown ends.
  engine::Ref<engine::GameObject> savemescreen;
  /// An advertisement status message (playerinfo::msg) is on show instead of the countdown.
  static inline bool msgactive = false;

  /// Hides the window and shows the game-over panel.
  void closeWindow();
  /// Re-evaluates the watch-video prompt from the lives owned.
  void refresh();

  /// Real seconds since the window was shown.
  float shownFor() const { return curtime; }
  static constexpr float countdownSeconds = 10.0f;

 protected:
  /// Lets the advertising side put its message on show (playerinfo::showMsg).
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  float curtime = 0.0f;
};
