#include "engine/ui/WidgetRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic* WidgetRaycaster::raycast(const Canvas& canvas, Vec2 screenPoint) {
  const GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy()) return nullptr;
  const GameObject* parent = root.parent();
  return hitTree(root, parent ? parent->transform().worldMatrix() : Affine{}, screenPoint);
}

Graphic* WidgetRaycaster::hitTree(const GameObject& object, const Affine& parentMatrix, Vec2 screenPoint) {
  if (!object.activeInHierarchy()) return nullptr;
  for (CanvasGroup* group : object.getComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts()) return nullptr;

  Affine matrix = parentMatrix * object.transform().localMatrix();
  std::optional<Rect> rect = RectTransform::ownRectOf(object);
  // A widget scaled to nothing covers no point.
  bool inside = rect && std::fabs(matrix.determinant()) > 1e-12f && rect->contains(matrix.inverse().apply(screenPoint));
  RectMask* mask = rect ? object.getComponent<RectMask>() : nullptr;
  bool childrenReachable = inside || !(mask && mask->enabled());

  if (childrenReachable)
    for (std::size_t i = object.childCount(); i-- > 0;)
      if (Graphic* hit = hitTree(object.child(i), matrix, screenPoint)) return hit;
  if (!inside) return nullptr;
  auto graphics = object.getComponents<Graphic>();
  for (std::size_t i = graphics.size(); i-- > 0;)
    if (graphics[i]->isActiveAndEnabled() && graphics[i]->raycastTarget()) return graphics[i];
  return nullptr;
}

}  // namespace engine
