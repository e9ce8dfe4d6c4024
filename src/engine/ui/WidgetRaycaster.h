#pragma once
// Finds the widget a screen point lands on: front to back (the reverse of drawing order), the
// first active, enabled graphic marked as a raycast target whose rect holds the point. Canvas
// groups that do not block raycasts let presses through their whole subtree; a rect mask lets
// no press reach the widgets below it outside its rect.
//
// Each canvas keeps one raycaster. It keeps, beside the canvas's object tree, what each object
// adds to hitting (its screen-to-local map and rect when it takes presses or masks) and answers
// by walking that, passing over subtrees with nothing to hit. What an object adds is worked out
// again only when its transform tree's version or the map it hangs from changed, in place, so a
// marker moving along a bar costs only its own path and no memory. The widgets move the tree's
// version for what a transform does not count (a graphic, group, mask or rect switched on or
// off, a rect resized, a target or blocking flag changed); a canvas's reference size is reported
// through noteChange(), and then, as after a change of screen size, everything is worked out
// afresh.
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
  /// What one object's subtree adds, and what it was worked out from. The object is only
  /// compared with, never read through: a node whose object is gone is never matched again.
  struct Node {
    const GameObject* object = nullptr;
    unsigned treeVersion = 0;
    Affine parentMatrix;
    Affine screenToLocal;        ///< when listed
    Rect rect;                   ///< when listed
    Graphic* target = nullptr;   ///< the topmost raycast target on the object, or null
    bool listed = false;         ///< the object takes presses or masks what lies below it
    bool mask = false;
    bool hits = false;           ///< something in the subtree can be hit
    std::vector<Node> children;  ///< last child first
  };
  /// What every node depends on beyond the subtrees.
  struct Source {
    std::uint64_t parentPose = 0;
    std::uint64_t changes = 0;
    int screenWidth = -1;
    int screenHeight = -1;
    bool operator==(const Source&) const = default;
  };

  static Source sourceOf(const Canvas& canvas);
  static void collect(Node& node, bool reuse, const GameObject& object, const Affine& parentMatrix);
  static void collectChildren(Node& node, bool reuse, const GameObject& object, const Affine& matrix);
  static Graphic* hit(const Node& node, Vec2 screenPoint);

  static inline std::uint64_t changes_ = 0;
  Node root_;
  Source source_;
};

}  // namespace engine
