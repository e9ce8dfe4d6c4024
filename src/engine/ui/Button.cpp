/*
 * Checks at click time that the button may react, then runs onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace engine
