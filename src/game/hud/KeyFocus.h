#pragma once
// Keys on a panel: one of the panel's controls has the focus, the keys move it (up and left to
// the previous control, down, right and Tab to the next; DesktopKeys), Enter (or a controller's
// A) presses a focused button, and left and right move a focused slider. The focused control
// shows its child "focus", once a key has moved the focus anywhere (a player of the mouse sees
// no ring). The focus starts on the first control whenever the panel shows.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

class KeyFocus : public engine::Behaviour {
 public:
  /// The panel's controls (buttons and sliders) in the order the keys walk them.
  std::vector<engine::Ref<engine::Selectable>> controls;

  /// How far a key moves a focused slider, of its range.
  static constexpr float sliderStep = 0.05f;
  /// A key has moved a focus in this process: the rings show from then on.
  static inline bool keysInUse = false;

  int focused() const { return focus_; }

 protected:
  void onEnable() override;
  void update() override;

 private:
  engine::Selectable* control(int index) const;
  void move(int step);
  void press();
  bool slide(int direction);
  void showRing();

  int focus_ = 0;
  std::int64_t shownInFrame_ = -1;
};
