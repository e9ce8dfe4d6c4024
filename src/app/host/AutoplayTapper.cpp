/*
 * Each tap searches the scene afresh and keeps no state, so nothing here remembers an earlier tap
 * still in flight. One screen point serves both the raycast that tests for cover and the scripted
 * press, so the spot tested is the spot pressed.
 */
#include "app/host/AutoplayTapper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

/// The press at the button's centre would reach it: the topmost widget there is the button's
/// own graphic or one of its children (its label, its icon).
bool reachableAtCentre(engine::Engine& engine, const engine::Button& button) {
  engine::Graphic* hit = engine.system<engine::UiSystem>().raycast(AutoplayTapper::pressPoint(button));
  if (!hit) return false;
  const engine::GameObject& own = button.gameObject();
  return &hit->gameObject() == &own || own.isAncestorOf(hit->gameObject());
}

}  // namespace

engine::Vec2 AutoplayTapper::pressPoint(const engine::Button& button) {
  const auto* rect = button.gameObject().getComponent<engine::RectTransform>();
  // Without a rect this falls back to the origin, which findPressable avoids by skipping such
  // buttons first.
  return rect ? rect->screenRect().center() : engine::Vec2{};
}

engine::Button* AutoplayTapper::findPressable(engine::Engine& engine, std::string_view name) {
  for (engine::GameObject* root : engine.scene().rootObjects()) {
    // The canvas must sit on the root itself; one nested under a plain root is not searched.
    if (!root->activeInHierarchy() || !root->getComponent<engine::Canvas>()) continue;
    for (engine::Button* button : root->getComponentsInChildren<engine::Button>()) {
      if (button->gameObject().name() != name) continue;
      if (!button->isActiveAndEnabled() || !button->isInteractable()) continue;
      if (!button->gameObject().getComponent<engine::RectTransform>()) continue;
      // A covered button does not end the search, so a later one sharing its name can still be
      // found.
      if (reachableAtCentre(engine, *button)) return button;
    }
  }
  return nullptr;
}

std::optional<std::int64_t> AutoplayTapper::tap(engine::Engine& engine, std::string_view name, std::int64_t frame) {
  engine::Button* button = findPressable(engine, name);
  if (!button) return std::nullopt;
  // Called with frame 10, this presses in 11 and returns 12.
  return engine.system<engine::Input>().scriptTap(frame + 1, pressPoint(*button));
}

}  // namespace app
