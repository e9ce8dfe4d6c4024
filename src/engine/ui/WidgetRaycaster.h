#pragma once
// Finds the widget a screen point lands on: front to back (the reverse of drawing order), the
// first active, enabled graphic marked as a raycast target whose rect holds the point. Canvas
// groups that do not block raycasts let presses through their whole subtree; a rect mask lets
// no press reach the widgets below it outside its rect.
//
// Each canvas keeps one raycaster. It draws up, from the canvas's tree, a flat list of what can
// be hit (each target and mask with its screen-to-local map, in hit order) and answers from it.
// The list is kept per subtree: a subtree is drawn up again only when its transform tree's
// version or the map it hangs from changed, so a marker moving along a bar costs only its own
// path. The widgets move the tree's version for what a transform does not count (a graphic,
// group, mask or rect switched on or off, a rect resized); flags that let presses through (a
// target or blocking flag, a canvas's reference size) are reported through noteChange(), and
// then, as after a change of screen size, everything is drawn up afresh.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

class WidgetRaycaster {
 public:
  /// The graphic hit at `screenPoint` on `canvas` (the canvas that owns this raycaster), or null.
  Graphic* raycast(const Canvas& canvas, Vec2 screenPoint);

  /// A flag changed that may change what a point hits anywhere.
  static void noteChange() { ++changes_; }

 private:
  /// A widget that can be hit or that hides what lies below it outside its rect.
  struct Entry {
    Affine screenToLocal;
    Rect rect;
    Graphic* target;    ///< the topmost raycast target on the widget, or null
    std::uint32_t end;  ///< one past the widget's subtree in the list
    bool mask;
  };
  /// What one object's subtree gave, and what it was drawn up from. The object is only compared
  /// with, never read through: a subtree whose object is gone is never matched again.
  struct Subtree {
    const GameObject* object = nullptr;
    unsigned treeVersion = 0;
    Affine parentMatrix;
    std::vector<Entry> entries;    ///< in hit order
    std::vector<Subtree> children;  ///< last child first
  };
  /// What the whole list depends on beyond the subtrees.
  struct Source {
    std::uint64_t parentPose = 0;
    std::uint64_t changes = 0;
    int screenWidth = -1;
    int screenHeight = -1;
    bool operator==(const Source&) const = default;
  };

  static Source sourceOf(const Canvas& canvas);
  static void collect(Subtree& out, Subtree* previous, const GameObject& object, const Affine& parentMatrix);
  Graphic* hitRange(std::size_t begin, std::size_t end, Vec2 screenPoint) const;

  static inline std::uint64_t changes_ = 0;
  Subtree root_;
  Source source_;
};

}  // namespace engine
