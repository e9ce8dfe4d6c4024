#include "engine/ui/WidgetRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool sameMatrix(const Affine& m, const Affine& n) {
  return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

}  // namespace

WidgetRaycaster::Source WidgetRaycaster::sourceOf(const Canvas& canvas) {
  const GameObject* parent = canvas.gameObject().parent();
  return {parent ? parent->transform().poseStamp() : 0, changes_, Screen::width(), Screen::height()};
}

Graphic* WidgetRaycaster::raycast(const Canvas& canvas, Vec2 screenPoint) {
  const GameObject& object = canvas.gameObject();
  if (!object.activeInHierarchy()) return nullptr;
  Source now = sourceOf(canvas);
  bool keep = now == source_;
  source_ = now;
  const GameObject* parent = object.parent();
  collect(root_, keep, object, parent ? parent->transform().worldMatrix() : Affine{});
  return hit(root_, screenPoint);
}

// A node with the same version under the same map holds what it held before: every change
// inside its subtree that could alter what is hit either moves its version or is reported by
// noteChange().
void WidgetRaycaster::collect(Node& node, bool reuse, const GameObject& object, const Affine& parentMatrix) {
  unsigned version = object.transform().treeVersion();
  if (reuse && node.object == &object && node.treeVersion == version && sameMatrix(node.parentMatrix, parentMatrix))
    return;
  node.object = &object;
  node.treeVersion = version;
  node.parentMatrix = parentMatrix;
  node.listed = false;
  node.mask = false;
  node.target = nullptr;
  node.hits = false;
  bool passesPresses = !object.activeInHierarchy();
  object.forEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
    if (group.enabled() && !group.blocksRaycasts()) passesPresses = true;
  });
  if (passesPresses) {
    node.children.clear();
    return;
  }

  Affine matrix = parentMatrix * object.transform().localMatrix();
  std::optional<Rect> rect = RectTransform::ownRectOf(object);
  // A widget scaled to nothing covers no point.
  bool covers = rect && std::fabs(matrix.determinant()) > 1e-12f;
  RectMask* mask = rect ? object.getComponent<RectMask>() : nullptr;
  bool masks = mask && mask->enabled();
  if (masks && !covers) {  // a mask over no point hides all below it
    node.children.clear();
    return;
  }

  Graphic* target = nullptr;
  if (covers) {
    const auto& components = object.components();
    for (std::size_t i = components.size(); i-- > 0 && !target;)
      if (auto* g = componentCast<Graphic>(components[i].get()); g && g->isActiveAndEnabled() && g->raycastTarget())
        target = g;
  }
  // A widget that neither takes presses nor masks adds nothing of its own: its children stand in
  // its place.
  node.listed = covers && (masks || target);
  if (node.listed) {
    node.screenToLocal = matrix.inverse();
    node.rect = *rect;
    node.mask = masks;
    node.target = target;
  }
  collectChildren(node, reuse, object, matrix);
  bool below = false;
  for (const Node& child : node.children) below = below || child.hits;
  // A mask with nothing to hit below it hides nothing that could be hit.
  node.hits = (node.listed && target) || below;
}

// Children are kept last to first, so a walk reads front to back. Each keeps the node it had,
// found by its object, so that a sibling joining or leaving does not make the others start over.
void WidgetRaycaster::collectChildren(Node& node, bool reuse, const GameObject& object, const Affine& matrix) {
  const std::size_t count = object.childCount();
  std::vector<Node>& kids = node.children;
  bool sameOrder = kids.size() == count;
  for (std::size_t k = 0; sameOrder && k < count; ++k) sameOrder = kids[k].object == &object.child(count - 1 - k);
  if (!sameOrder) {
    std::vector<Node> old = std::move(kids);
    kids = std::vector<Node>(count);
    for (std::size_t k = 0; k < count; ++k) {
      const GameObject* child = &object.child(count - 1 - k);
      auto found = std::find_if(old.begin(), old.end(), [&](const Node& n) { return n.object == child; });
      if (found != old.end()) kids[k] = std::move(*found);
    }
  }
  for (std::size_t k = 0; k < count; ++k) collect(kids[k], reuse, object.child(count - 1 - k), matrix);
}

Graphic* WidgetRaycaster::hit(const Node& node, Vec2 screenPoint) {
  if (!node.hits) return nullptr;
  bool inside = node.listed && node.rect.contains(node.screenToLocal.apply(screenPoint));
  if (inside || !node.mask)
    for (const Node& child : node.children)
      if (Graphic* found = hit(child, screenPoint)) return found;
  return inside ? node.target : nullptr;
}

}  // namespace engine
