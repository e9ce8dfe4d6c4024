#pragma once
// Line casts and overlap tests against the Box2D world, in the engine's terms. Box2D's ray cast
// skips a shape that contains the ray's start; these casts report it, at fraction 0.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Collider;

class WorldQuery {
 public:
  explicit WorldQuery(const b2World& world) : world_(world) {}

  /// Colliders on `mask` that contain the point, lowest id first.
  std::vector<Collider*> containing(Vec2 point, LayerMask mask) const;
  std::optional<RaycastHit> linecast(Vec2 start, Vec2 end, LayerMask mask) const;
  std::vector<RaycastHit> linecastAll(Vec2 start, Vec2 end, LayerMask mask) const;
  /// Colliders on `mask` overlapping the circle, lowest id first.
  std::vector<Collider*> overlapCircle(Vec2 center, float radius, LayerMask mask) const;

 private:
  const b2World& world_;
};

}  // namespace engine
