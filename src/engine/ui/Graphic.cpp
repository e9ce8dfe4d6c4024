#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawnColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

void Graphic::setRaycastTarget(bool target) {
  if (raycastTarget_ == target) return;
  raycastTarget_ = target;
  // What is hit there changed: the widget is looked at again, and nothing else.
  if (attached()) transform().treeChanged();
}

void Graphic::liveChanged(bool) {
  ++liveChanges_;
  transform().treeChanged();
}

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

}  // namespace engine
