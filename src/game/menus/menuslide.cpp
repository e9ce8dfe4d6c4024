#include "game/menus/menuslide.h"

#include "engine/animation/Animator.h"
#include "game/menus/MenuIUController.h"

// The drag is measured from where the finger came down: a drag only begins once the finger has
// moved a few pixels, and that first stretch counts too.
void menuslide::onBeginDrag(const engine::PointerEventData& event) {
  x = event.pressPosition.x;
  dragging_ = true;
}

void menuslide::onEndDrag(const engine::PointerEventData& event) {
  dragging_ = false;
  x2 = event.position.x;
  if (x2 < x) bringPanelIn();
}

// A drag on the hint ends in a click on it as well; only a press without a drag is a tap.
void menuslide::onPointerClick(const engine::PointerEventData&) {
  if (!dragging_) bringPanelIn();
}

void menuslide::bringPanelIn() {
  if (engine::GameObject* p = panel.get())
    if (auto* animator = p->getComponent<engine::Animator>()) animator->setBool("slide", true);
  gameObject().setActive(false);
  MenuIUController::timecountB = true;
  MenuIUController::timecount = 0.0f;
}
