/*
 * Tracks whether a widget is pressed and usable, and fades its graphic's tint to match. Pointer
 * events and setters only mark the tint unsettled; updateTint then picks the state's colour and
 * moves toward it. Once settled, recorded change counters let later updates be skipped.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Selectable::isInteractable() const {
  if (!interactable_) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (CanvasGroup* group : o->getComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable()) return false;
  return true;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return gameObject().getComponent<Graphic>();
}

void Selectable::onPointerDown(const PointerEventData&) {
  if (isInteractable()) pressed_ = true;
  tintSettled_ = false;
}

void Selectable::onPointerUp(const PointerEventData&) {
  pressed_ = false;
  tintSettled_ = false;
}

Color Selectable::stateColor() const {
  if (!isInteractable()) return colors_.disabled;
  auto* ui = engine().findSystem<UiSystem>();
  bool over = ui && ui->isPointerOver(gameObject());
  // A press that has slid off shows the normal colour, yet pressed_ stays set, so returning shows
  // it pressed again.
  if (pressed_ && over) return colors_.pressed;
  if (over) return colors_.highlighted;
  return colors_.normal;
}

void Selectable::updateTint(float realSeconds) {
  Graphic* g = targetGraphic();
  tintSettled_ = !g;  // without a graphic there is nothing to show until one comes
  if (!g) return;
  Color goal = stateColor();
  if (!(goal == fadeGoal_)) {
    // Starts from the tint on show, so a state change halfway through a fade causes no jump.
    fadeFrom_ = g->tint();
    fadeGoal_ = goal;
    fadeElapsed_ = 0.0f;
  }
  fadeElapsed_ += realSeconds;
  bool done = realSeconds <= 0.0f || colors_.fadeSeconds <= 0.0f || fadeElapsed_ >= colors_.fadeSeconds;
  g->setTint(done ? goal : Color::lerp(fadeFrom_, goal, fadeElapsed_ / colors_.fadeSeconds));
  tintSettled_ = done;
}

void Selectable::settleTint(const TintSource& shared) {
  tintShared_ = shared;
  tintTreeVersion_ = transform().treeVersion();
  // Kept only for comparison by address.
  tintTarget_ = target_.get();
}

void Selectable::onEnable() {
  engine().system<UiSystem>().addSelectable(*this);
  // Zero seconds snaps to the current state's colour without a fade.
  updateTint(0.0f);
}

void Selectable::onDisable() {
  pressed_ = false;
  tintSettled_ = false;
  if (auto* ui = engine().findSystem<UiSystem>()) ui->removeSelectable(*this);
  if (Graphic* g = targetGraphic()) g->setTint(colors_.normal);
}

}  // namespace engine
