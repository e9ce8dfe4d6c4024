#pragma once
// Base of every component the renderer draws: sprites, world text, particles. It has a sorting
// layer and an order in that layer, world bounds, and a visibility state that the renderer
// updates each frame against the main camera (raising became visible / became invisible on
// the behaviours of the same object). A drawable starts invisible.
#include <cstddef>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class DrawList;
class Renderer;
class TextCache;
struct ViewMapping;

/// A rectangle in an object's local space, mirrored about the local axes before the object's
/// world pose carries it (a sprite's shape).
struct CarriedRect {
  Rect local{};
  bool flipX = false;
  bool flipY = false;
};

/// What a drawable draws with.
struct DrawContext {
  DrawList& list;
  const ViewMapping& mapping;
  TextCache* texts = nullptr;  ///< null when drawing without a target (inspection)
};

class Drawable : public Component {
 public:
  int sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(int value) { sortingLayer_ = value; }
  /// By name from the game's layer table (see SortingLayers).
  void setSortingLayer(std::string_view name);
  int orderInLayer() const { return orderInLayer_; }
  void setOrderInLayer(int order) { orderInLayer_ = order; }

  /// Seen by the main camera at the last visibility pass.
  bool isVisible() const;

  /// World-space bounds of what is drawn.
  Rect worldBounds() const;
  /// Adds this frame's geometry to the list (in target pixels).
  virtual void draw(DrawContext& context) const = 0;

 protected:
  Drawable() = default;
  ~Drawable() override;
  void awake() override;
  void liveChanged(bool live) override;

  /// Works the world bounds out afresh.
  virtual Rect measureBounds() const = 0;
  /// True when the bounds change only with the object's world pose, or where the drawable says
  /// so through boundsChanged(): the renderer then keeps them from pass to pass while the pose
  /// stamp stays the same. Asked once, when the drawable is listed.
  virtual bool boundsFollowPose() const { return false; }
  /// Where the bounds are no more than a local rectangle carried by the world pose, gives it:
  /// the renderer then works them out from the pose alone, until boundsChanged(). Asked only
  /// of drawables whose bounds follow the pose; false where there is no such rectangle.
  virtual bool carriedRect(CarriedRect& /*out*/) const { return false; }
  /// Something other than the pose (a shape, a flip) moved the bounds: the kept ones are stale.
  void boundsChanged();

 private:
  friend class Renderer;
  int sortingLayer_ = 0;
  int orderInLayer_ = 0;
  bool visible_ = false;
  // Where the renderer lists this drawable: a drawable takes itself off the list when it goes,
  // so that the renderer's walk over them needs no look through a weak reference. The renderer
  // keeps what its walk reads (live, visible, the bounds and their pose stamp) in that slot.
  Renderer* renderer_ = nullptr;
  std::size_t slot_ = 0;
};

/// Bounds of a local rectangle carried by a world transform (any rotation, flips, scale).
Rect transformBounds(const Rect& local, const Affine& world);
/// The world bounds of a carried rectangle under the world pose `world`.
inline Rect carriedBounds(const CarriedRect& rect, const Affine& world) {
  if (!rect.flipX && !rect.flipY) return world.boundsOf(rect.local);
  return (world * Affine{rect.flipX ? -1.0f : 1.0f, 0, 0, rect.flipY ? -1.0f : 1.0f, 0, 0}).boundsOf(rect.local);
}

}  // namespace engine
