#pragma once
// The scroller hint at the screen's edge: a drag on it to the left (of any length) slides the
// side panel in, hides the hint and starts the side panel's 4-second timer; a drag to the right
// does nothing. A plain tap on the hint does the same as a leftward drag, so a player who taps
// it rather than swiping still finds the panel.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

class menuslide : public engine::Behaviour, public engine::DragHandler, public engine::PointerClickHandler {
 public:
  /// The side panel, whose animator has the bool "slide".
  engine::Ref<engine::GameObject> panel;

  void onBeginDrag(const engine::PointerEventData& event) override;
  void onEndDrag(const engine::PointerEventData& event) override;
  void onPointerClick(const engine::PointerEventData& event) override;

 private:
  void bringPanelIn();

  float x = 0.0f;
  float x2 = 0.0f;
  bool dragging_ = false;
};
