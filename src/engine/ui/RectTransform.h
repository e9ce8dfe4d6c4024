#pragma once
// The rectangle of a screen widget, laid out inside its parent's rectangle in reference pixels.
//
// Anchors (0..1 of the parent rect) pin the rect's corners: with both anchors equal the rect
// has a fixed size (sizeDelta) and sits at anchoredPosition from the anchor point; with anchors
// apart it stretches with the parent, and sizeDelta is what it adds to the anchored span. The
// pivot (0..1 of the rect itself) is the point anchoredPosition places, and the origin of the
// object's transform: layout writes the pivot's position, relative to the parent's pivot, into
// the object's local position. Moving the transform by hand moves anchoredPosition with it.
//
//   auto& r = o.addComponent<RectTransform>();
//   r.place({1, 1}, {1, 1}, {-40, -40}, {120, 120});   // a 120 px square 40 px from the top right
//   r.stretch(0, 0, 0, 0);                              // fill the parent
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vec2 anchor);
  void setAnchorMax(Vec2 anchor);
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  /// Reference pixels added to the anchored span (the size itself when the anchors meet).
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 size);
  /// The pivot's offset from the anchor reference point, reference pixels.
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vec2 position);

  /// Lower-left corner's offset from the lower-left anchor, and upper-right's from the
  /// upper-right anchor (reference pixels).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 offset);
  void setOffsetMax(Vec2 offset);

  /// Anchors both at `anchor`, the pivot, the position from the anchor and the size.
  void place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
  /// Stretches over the parent with insets from its edges (reference pixels).
  void stretch(float left, float bottom, float right, float top);
  /// Size of the rect in reference pixels.
  void setSize(Vec2 size);

  /// The laid-out rect in the object's own space (origin at the pivot), reference pixels.
  Rect rect() const { return rect_; }
  Vec2 size() const { return {rect_.width, rect_.height}; }
  /// The rect's bounds on the screen (pixels of the game viewport, y up).
  Rect screenRect() const;
  /// A screen point in the rect's own space (origin at the pivot, reference pixels).
  Vec2 screenToLocal(Vec2 screenPoint) const;
  bool containsScreenPoint(Vec2 screenPoint) const;

  /// Lays out this rect and every rect below it now, from the parent's current rect. Setters
  /// do this by themselves; the widget system also lays out every canvas each frame.
  void refresh();

  /// Lays out `object` (a widget or a plain group) and its subtree inside `parentRect`, the
  /// parent's rect in the parent's own space. A plain object without a RectTransform groups its
  /// children: they lay out in the parent's rect, seen from the object's position. A widget whose
  /// subtree has not changed since it was last laid out in the same parent rect is skipped.
  static void layoutTree(GameObject& object, const Rect& parentRect);
  /// The rect `object` lays out its children in, in its own space.
  static Rect contentRectOf(const GameObject& object);
  /// The object's own rect when it has one (a widget or the canvas), in its own space.
  static std::optional<Rect> ownRectOf(const GameObject& object);

 protected:
  void awake() override { refresh(); }
  /// A rect came or went: the widget tree's version moves.
  void liveChanged(bool) override;

 private:
  void layout(const Rect& parentRect);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 anchoredPosition_{};
  Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  Vec2 writtenPosition_{};
  bool placed_ = false;
  // What the subtree was last laid out from: the parent's rect and the transform tree's version.
  // With both the same, nothing below has changed and the subtree is left as it is.
  Rect laidOutParent_{};
  unsigned laidOutTree_ = 0;
  bool laidOut_ = false;
};

}  // namespace engine
