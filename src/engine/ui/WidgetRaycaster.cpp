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

WidgetRaycaster::Source WidgetRaycaster::sourceOf(const Canvas& canvas) {
  const GameObject& root = canvas.gameObject();
  const GameObject* parent = root.parent();
  return {root.transform().treeVersion(), parent ? parent->transform().poseStamp() : 0, changes_, Screen::width(),
          Screen::height()};
}

Graphic* WidgetRaycaster::raycast(const Canvas& canvas, Vec2 screenPoint) {
  if (!canvas.gameObject().activeInHierarchy()) return nullptr;
  Source now = sourceOf(canvas);
  if (!built_ || !(now == source_)) {
    rebuild(canvas);
    source_ = now;
    built_ = true;
  }
  return hitRange(0, entries_.size(), screenPoint);
}

void WidgetRaycaster::rebuild(const Canvas& canvas) {
  entries_.clear();
  const GameObject& root = canvas.gameObject();
  const GameObject* parent = root.parent();
  collect(root, parent ? parent->transform().worldMatrix() : Affine{});
}

// Children are listed last to first, so the list reads front to back. A widget that neither
// takes presses nor masks adds nothing of its own: its children stand in its place.
void WidgetRaycaster::collect(const GameObject& object, const Affine& parentMatrix) {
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
    auto graphics = object.getComponents<Graphic>();
    for (std::size_t i = graphics.size(); i-- > 0 && !target;)
      if (graphics[i]->isActiveAndEnabled() && graphics[i]->raycastTarget()) target = graphics[i];
  }
  bool listed = covers && (masks || target);
  std::size_t at = entries_.size();
  if (listed) entries_.push_back({matrix.inverse(), *rect, target, 0, masks});
  for (std::size_t i = object.childCount(); i-- > 0;) collect(object.child(i), matrix);
  if (!listed) return;
  if (!target && entries_.size() == at + 1) {
    entries_.pop_back();  // a mask with nothing to hit below it
    return;
  }
  entries_[at].end = static_cast<std::uint32_t>(entries_.size());
}

Graphic* WidgetRaycaster::hitRange(std::size_t begin, std::size_t end, Vec2 screenPoint) const {
  for (std::size_t i = begin; i < end; i = entries_[i].end) {
    const Entry& e = entries_[i];
    bool inside = e.rect.contains(e.screenToLocal.apply(screenPoint));
    if (inside || !e.mask)
      if (Graphic* hit = hitRange(i + 1, e.end, screenPoint)) return hit;
    if (inside && e.target) return e.target;
  }
  return nullptr;
}

}  // namespace engine
