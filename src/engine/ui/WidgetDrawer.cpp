/*
 * Walks the canvas's object tree recursively, handing matrix and opacity down as arguments so that
 * siblings cannot affect each other, while clips go on the shared painter's stack.
 */
#include "engine/ui/WidgetDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetPainter.h"

namespace engine {

void WidgetDrawer::draw(Canvas& canvas, WidgetPainter& painter) {
  GameObject& root = canvas.gameObject();
  if (!root.activeInHierarchy()) return;
  GameObject* parent = root.parent();
  // Starts with the matrix above the root, because drawTree() multiplies in each object's own
  // local matrix.
  drawTree(root, parent ? parent->transform().worldMatrix() : Affine{}, 1.0f, painter);
}

void WidgetDrawer::drawTree(GameObject& object, const Affine& parentMatrix, float alpha, WidgetPainter& painter) {
  if (!object.activeInHierarchy()) return;
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  for (CanvasGroup* group : object.getComponents<CanvasGroup>())
    if (group->enabled()) alpha *= group->alpha();
  if (alpha <= 0.0f) return;

  Affine matrix = parentMatrix * object.transform().localMatrix();
  std::optional<Rect> rect = RectTransform::ownRectOf(object);
  painter.setMatrix(matrix);
  painter.setGroupAlpha(alpha);
  if (rect)
    for (Graphic* graphic : object.getComponents<Graphic>())
      if (graphic->isActiveAndEnabled()) graphic->draw(painter, *rect);

  // Pushed after the object's own graphics, so the mask clips its children only.
  RectMask* mask = rect ? object.getComponent<RectMask>() : nullptr;
  bool clips = mask && mask->enabled();
  if (clips) painter.pushClip(painter.toScreen(*rect));
  for (std::size_t i = 0; i < object.childCount(); ++i) drawTree(object.child(i), matrix, alpha, painter);
  if (clips) painter.popClip();
}

}  // namespace engine
