/*
 * Each frame, key presses become at most one action on the list of controls. Left or right first
 * tries to move a focused slider, and only when the focus is not on a usable slider does the frame
 * go on to the focus and press keys. The focus is looked up through control(), which gives null
 * for a control that is gone, hidden or not interactable.
 */
#include "game/hud/KeyFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/run/DesktopKeys.h"

namespace {

bool leftOrRight(int& direction) {
  using engine::Input;
  using engine::Key;
  if (Input::getKeyDown(Key::Left) || Input::getKeyDown(Key::PadLeft)) direction = -1;
  else if (Input::getKeyDown(Key::Right) || Input::getKeyDown(Key::PadRight)) direction = 1;
  else return false;
  return true;
}

}  // namespace

void KeyFocus::onEnable() {
  focus_ = 0;
  // The key that opened this panel must not also press its first control.
  shownInFrame_ = engine::Time::frameCount();
  showRing();
}

engine::Selectable* KeyFocus::control(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= controls.size()) return nullptr;
  engine::Selectable* c = controls[static_cast<std::size_t>(index)].get();
  return c && c->gameObject().activeInHierarchy() && c->isInteractable() ? c : nullptr;
}

void KeyFocus::update() {
  if (engine::Time::frameCount() == shownInFrame_ || controls.empty()) return;
  int direction = 0;
  if (leftOrRight(direction) && slide(direction)) return;
  if (DesktopKeys::focusBack())
    move(-1);
  else if (DesktopKeys::focusOn())
    move(1);
  else if (DesktopKeys::press())
    press();
}

void KeyFocus::move(int step) {
  keysInUse = true;
  const int n = static_cast<int>(controls.size());
  // Skips controls hidden or switched off; stays put when there is no other.
  for (int tries = 1; tries <= n; ++tries) {
    // Adding n keeps the index in range when stepping back: with n = 3, focus 0 and step -1, -1 %
    // 3 is -1, and (-1 + 3) % 3 gives 2. The last try comes back to the focus itself.
    const int next = ((focus_ + step * tries) % n + n) % n;
    if (control(next)) {
      focus_ = next;
      break;
    }
  }
  showRing();
}

void KeyFocus::press() {
  // If the focused control can no longer be used, the focus moves on and the same key press then
  // acts on the new one. A slider fails the cast, so nothing is pressed.
  if (!control(focus_)) move(1);
  if (auto* button = dynamic_cast<engine::Button*>(control(focus_))) button->onClick.invoke();
}

bool KeyFocus::slide(int direction) {
  auto* slider = dynamic_cast<engine::Slider*>(control(focus_));
  if (!slider) return false;
  keysInUse = true;
  slider->setNormalizedValue(slider->normalizedValue() + sliderStep * static_cast<float>(direction));
  showRing();
  return true;
}

void KeyFocus::showRing() {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    engine::Selectable* c = controls[i].get();
    if (!c) continue;
    if (engine::GameObject* ring = c->gameObject().findChild("focus"))
      ring->setActive(keysInUse && static_cast<int>(i) == focus_);
  }
}
