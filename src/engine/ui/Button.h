#pragma once
// A pressable widget: a click (press and release on it) calls every onClick listener, unless the
// button is not interactable. Switching the component off makes presses pass it by entirely.
//
//   auto& b = o.addComponent<Button>();
//   b.onClick.addListener([this] { pause(); });
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetEvent.h"

namespace engine {

class Button final : public Selectable, public PointerClickHandler {
 public:
  WidgetEvent<> onClick;

  void onPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
