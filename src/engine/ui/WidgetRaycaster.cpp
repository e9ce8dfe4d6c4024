#include "engine/ui/WidgetRaycaster.h"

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
  Subtree fresh;
  collect(fresh, keep ? &root_ : nullptr, object, parent ? parent->transform().worldMatrix() : Affine{});
  root_ = std::move(fresh);
  return hitRange(0, root_.entries.size(), screenPoint);
}

// A subtree with the same version under the same map gives what it gave before: every change
// inside it that could alter the list either moves its version or is reported by noteChange().
void WidgetRaycaster::collect(Subtree& out, Subtree* previous, const GameObject& object, const Affine& parentMatrix) {
  unsigned version = object.transform().treeVersion();
  if (previous && previous->object == &object && previous->treeVersion == version &&
      sameMatrix(previous->parentMatrix, parentMatrix)) {
    out = std::move(*previous);
    return;
  }
  out.object = &object;
  out.treeVersion = version;
  out.parentMatrix = parentMatrix;
  if (!object.activeInHierarchy()) return;
  for (CanvasGroup* group : object.getComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts()) return;

  Affine matrix = parentMatrix * object.transform().localMatrix();
  std::optional<Rect> rect = RectTransform::ownRectOf(object);
  // A widget scaled to nothing covers no point.
  bool covers = rect && std::fabs(matrix.determinant()) > 1e-12f;
  RectMask* mask = rect ? object.getComponent<RectMask>() : nullptr;
  bool masks = mask && mask->enabled();
  if (masks && !covers) return;  // a mask over no point hides all below it

  Graphic* target = nullptr;
  if (covers) {
    const auto& components = object.components();
    for (std::size_t i = components.size(); i-- > 0 && !target;)
      if (auto* g = componentCast<Graphic>(components[i].get()); g && g->isActiveAndEnabled() && g->raycastTarget())
        target = g;
  }
  // A widget that neither takes presses nor masks adds nothing of its own: its children stand in
  // its place.
  bool listed = covers && (masks || target);
  if (listed) out.entries.push_back({matrix.inverse(), *rect, target, 0, masks});

  // Children are listed last to first, so the list reads front to back.
  std::size_t count = object.childCount();
  out.children.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const GameObject& child = object.child(count - 1 - k);
    Subtree* before = nullptr;
    if (previous) {
      auto& old = previous->children;
      if (k < old.size() && old[k].object == &child) {
        before = &old[k];
      } else {
        for (auto& o : old)
          if (o.object == &child) before = &o;
      }
    }
    Subtree& sub = out.children[k];
    collect(sub, before, child, matrix);
    auto base = static_cast<std::uint32_t>(out.entries.size());
    for (const Entry& e : sub.entries) {
      out.entries.push_back(e);
      out.entries.back().end += base;
    }
  }
  if (!listed) return;
  if (!target && out.entries.size() == 1) {
    out.entries.clear();  // a mask with nothing to hit below it
    return;
  }
  out.entries.front().end = static_cast<std::uint32_t>(out.entries.size());
}

Graphic* WidgetRaycaster::hitRange(std::size_t begin, std::size_t end, Vec2 screenPoint) const {
  const std::vector<Entry>& entries = root_.entries;
  for (std::size_t i = begin; i < end; i = entries[i].end) {
    const Entry& e = entries[i];
    bool inside = e.rect.contains(e.screenToLocal.apply(screenPoint));
    if (inside || !e.mask)
      if (Graphic* hit = hitRange(i + 1, e.end, screenPoint)) return hit;
    if (inside && e.target) return e.target;
  }
  return nullptr;
}

}  // namespace engine
