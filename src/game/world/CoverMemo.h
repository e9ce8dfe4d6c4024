#pragma once
// A probe line asked every frame mostly finds the same collider across it: the marker of the
// piece laid last, the cliff sensor a spawner waits behind. The memo keeps that collider and,
// while the line still crosses its box well inside, answers "covered" from the box Box2D holds
// for it instead of walking the tree again. Reading that box brings the colliders on the layer up
// to date in Box2D exactly as the cast would have, so everything after sees the same world.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace worldstream {

class CoverMemo {
 public:
  /// Whether a collider on `layer` lies on the line from `start` to `stop`.
  bool covered(engine::Vec2 start, engine::Vec2 stop, int layer);

 private:
  /// True only when the remembered collider surely lies across the line; false when unsure.
  bool stillCovers(engine::Vec2 start, engine::Vec2 stop, int layer) const;

  engine::Ref<engine::Collider> last_;
  bool lastIsBox_ = false;
};

/// Whether the segment from `a` to `b` meets the rectangle (its edges included).
bool segmentMeetsRect(engine::Vec2 a, engine::Vec2 b, const engine::Rect& r);

}  // namespace worldstream
