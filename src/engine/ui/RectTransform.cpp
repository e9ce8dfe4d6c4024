/*
 * Computes a widget's rect and position from its parent's rect, its anchors, pivot, size delta and
 * anchored position. Every setter stores its values and then calls refresh, which lays out this
 * object and its subtree from the parent's current rect. The recursive walk hands each child the
 * rect it should lay out in, and remembers the parent rect and tree version so an unchanged
 * subtree can be skipped. Results go two ways: the size into rect_, the pivot's position into the
 * transform.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine {
namespace {
// A plain object's children see its parent's rect from the object's own position.
Rect groupRect(const Rect& parentRect, Vec2 localPosition) {
  // The size is unchanged and only the origin moves: seen from a group at (10, 0), a parent rect
  // starting at x = -50 starts at -60.
  return {parentRect.x - localPosition.x, parentRect.y - localPosition.y, parentRect.width, parentRect.height};
}
}  // namespace

void RectTransform::setAnchorMin(Vec2 anchor) {
  anchorMin_ = anchor;
  refresh();
}

void RectTransform::setAnchorMax(Vec2 anchor) {
  anchorMax_ = anchor;
  refresh();
}

// Sets both anchors before the single refresh, so no layout runs with one new and one old anchor.
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  refresh();
}

void RectTransform::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  refresh();
}

void RectTransform::setSizeDelta(Vec2 size) {
  sizeDelta_ = size;
  refresh();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  refresh();
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::setOffsetMin(Vec2 offset) {
  // Must be read before sizeDelta_ changes, because it is derived from it. The upper-right corner
  // then stays put: with size 100, a centred pivot and position 0, an offset of -30 gives size 80
  // and position 10, and the maximum is still 50.
  Vec2 max = offsetMax();
  sizeDelta_ = max - offset;
  anchoredPosition_ = {offset.x + sizeDelta_.x * pivot_.x, offset.y + sizeDelta_.y * pivot_.y};
  refresh();
}

void RectTransform::setOffsetMax(Vec2 offset) {
  Vec2 min = offsetMin();
  sizeDelta_ = offset - min;
  anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
  refresh();
}

void RectTransform::place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pivot;
  anchoredPosition_ = position;
  sizeDelta_ = size;
  refresh();
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  // The insets shrink the anchored span, hence the minus sign. With left 10, right 30 and a
  // centred pivot, the delta is -40 and the position -10; in a parent 200 wide that gives a width
  // of 160 starting 10 from the left.
  sizeDelta_ = {-(left + right), -(bottom + top)};
  anchoredPosition_ = {left + sizeDelta_.x * pivot_.x, bottom + sizeDelta_.y * pivot_.y};
  refresh();
}

void RectTransform::setSize(Vec2 size) {
  Rect parent = gameObject().parent() ? contentRectOf(*gameObject().parent()) : Rect{};
  // The part of the size the anchors already supply. Spanning a parent 200 wide, a size of 150
  // stores -50, so the widget still stretches if the parent changes later.
  Vec2 span{(anchorMax_.x - anchorMin_.x) * parent.width, (anchorMax_.y - anchorMin_.y) * parent.height};
  sizeDelta_ = size - span;
  refresh();
}

Rect RectTransform::screenRect() const { return screenBounds(transform().worldMatrix(), rect_); }

Vec2 RectTransform::screenToLocal(Vec2 screenPoint) const {
  return transform().worldMatrix().inverse().apply(screenPoint);
}

// Tests in the widget's own space, so a rotated widget is hit by its real outline and not by its
// screen bounds.
bool RectTransform::containsScreenPoint(Vec2 screenPoint) const { return rect_.contains(screenToLocal(screenPoint)); }

void RectTransform::liveChanged(bool) { transform().treeChanged(); }

void RectTransform::refresh() {
  GameObject& self = gameObject();
  // New values are still stored on a canvas object, but no layout starts from here.
  if (self.getComponent<Canvas>()) return;  // the canvas places itself
  laidOut_ = false;  // its own values changed: no skipping
  GameObject* parent = self.parent();
  layoutTree(self, parent ? contentRectOf(*parent) : Rect{});
}

// A hand-made move is found by comparing the transform with the position last written: if layout
// wrote x = 40 and a script set 55, anchoredPosition_ gains 15. Before the first layout nothing
// has been written, so the transform's starting position is replaced, not absorbed.
void RectTransform::layout(const Rect& parent) {
  Transform& t = transform();
  // Someone moved the transform since the last layout (a script or an animation): keep the move.
  if (placed_ && !(t.localPosition() == writtenPosition_)) anchoredPosition_ += t.localPosition() - writtenPosition_;

  Vec2 anchorLow{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
  Vec2 anchorHigh{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
  Vec2 span = anchorHigh - anchorLow;
  // Insets larger than the span would give a negative size; a span of 20 with a delta of -50
  // becomes 0.
  Vec2 size{std::max(0.0f, span.x + sizeDelta_.x), std::max(0.0f, span.y + sizeDelta_.y)};
  Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Signalling only on a real change keeps the tree version still, which the skip in layoutTree
  // relies on.
  if (!(rect == rect_)) {
    rect_ = rect;
    t.treeChanged();  // what is hit there changed
  }

  // With the anchors apart, the reference point lies between them in proportion to the pivot. It
  // is already relative to the parent's origin, as the local position must be.
  Vec2 reference{anchorLow.x + span.x * pivot_.x, anchorLow.y + span.y * pivot_.y};
  Vec2 local = reference + anchoredPosition_;
  writtenPosition_ = local;
  placed_ = true;
  if (!(t.localPosition() == local)) t.setLocalPosition(local);
}

void RectTransform::layoutTree(GameObject& object, const Rect& parentRect) {
  Transform& t = object.transform();
  auto* rt = object.getComponent<RectTransform>();
  // Asked before the (slower) look for a canvas: only a widget without one is ever marked laid
  // out, and adding a canvas moves the tree's version.
  if (rt && rt->laidOut_ && rt->laidOutTree_ == t.treeVersion() && rt->laidOutParent_ == parentRect) return;
  // A canvas supplies its own rect and ignores parentRect. A plain group keeps no record of its
  // layout, so its children are visited each time and decide for themselves whether to skip.
  Rect content;
  if (auto* canvas = object.getComponent<Canvas>()) {
    content = canvas->rect();
  } else if (rt) {
    rt->layout(parentRect);
    for (std::size_t i = 0; i < object.childCount(); ++i) layoutTree(object.child(i), rt->rect());
    // Taken after the layout's own writes, which it has already seen.
    rt->laidOutTree_ = t.treeVersion();
    rt->laidOutParent_ = parentRect;
    rt->laidOut_ = true;
    return;
  } else {
    content = groupRect(parentRect, t.localPosition());
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) layoutTree(object.child(i), content);
}

// Reads stored rects without laying anything out, so ancestors must be up to date. Plain groups
// add up on the way to the nearest rect: nested ones at x = 10 and x = 5 shift it by -15. With no
// rect above, the result is empty.
Rect RectTransform::contentRectOf(const GameObject& object) {
  if (auto* canvas = object.getComponent<Canvas>()) return canvas->rect();
  if (auto* rt = object.getComponent<RectTransform>()) return rt->rect();
  if (!object.parent()) return Rect{};
  return groupRect(contentRectOf(*object.parent()), object.transform().localPosition());
}

}  // namespace engine

namespace engine {

// A plain group yields no value here, where contentRectOf would pass on its ancestor's rect. The
// canvas is asked first because refresh leaves a RectTransform beside it without a layout.
std::optional<Rect> RectTransform::ownRectOf(const GameObject& object) {
  if (auto* canvas = object.getComponent<Canvas>()) return canvas->rect();
  if (auto* rt = object.getComponent<RectTransform>()) return rt->rect();
  return std::nullopt;
}

}  // namespace engine
