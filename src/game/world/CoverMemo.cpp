#include "game/world/CoverMemo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace worldstream {

namespace {

// Box2D pads a polygon's box by its skin (0.01); a line this far inside the padded box crosses
// the shape itself, whatever the rounding.
constexpr float kInset = 0.05f;

/// A collider whose world frame keeps its edges on the axes: a box's box is then its shape.
bool onTheAxes(const engine::Collider& c) {
  const engine::Affine m = c.transform().worldMatrix();
  return m.b == 0.0f && m.c == 0.0f;
}

}  // namespace

bool segmentMeetsRect(engine::Vec2 a, engine::Vec2 b, const engine::Rect& r) {
  // Clip the segment's parameter range against each slab in turn.
  float enter = 0.0f, leave = 1.0f;
  auto clip = [&](float from, float delta, float low, float high) {
    if (delta == 0.0f) return from >= low && from <= high;
    float t0 = (low - from) / delta, t1 = (high - from) / delta;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) enter = t0;
    if (t1 < leave) leave = t1;
    return enter <= leave;
  };
  return clip(a.x, b.x - a.x, r.x, r.xMax()) && clip(a.y, b.y - a.y, r.y, r.yMax());
}

bool CoverMemo::stillCovers(engine::Vec2 start, engine::Vec2 stop, int layer) const {
  engine::Collider* c = last_.get();
  if (!c || !lastIsBox_ || !c->isActiveAndEnabled() || c->layer() != layer) return false;
  const engine::Rect box = c->bounds();  // brings the layer up to date, as a cast on it does
  if (box.width <= 2.0f * kInset || box.height <= 2.0f * kInset || !onTheAxes(*c)) return false;
  const engine::Rect inner{box.x + kInset, box.y + kInset, box.width - 2.0f * kInset, box.height - 2.0f * kInset};
  return segmentMeetsRect(start, stop, inner);
}

bool CoverMemo::covered(engine::Vec2 start, engine::Vec2 stop, int layer) {
  if (stillCovers(start, stop, layer)) return true;
  auto hit = engine::Physics::current().linecast(start, stop, engine::LayerMask::of(layer));
  last_ = hit ? hit->collider : engine::Ref<engine::Collider>{};
  lastIsBox_ = dynamic_cast<engine::BoxCollider*>(last_.get()) != nullptr;
  return hit.has_value();
}

}  // namespace worldstream
