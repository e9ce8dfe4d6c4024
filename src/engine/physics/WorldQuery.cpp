#include "engine/physics/WorldQuery.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr float kPointSlop = 1e-4f;

bool onMask(const Collider* c, LayerMask mask) { return c && mask.contains(c->layer()); }

RaycastHit makeHit(Collider& c, Vec2 point, Vec2 normal, float fraction, float length) {
  RaycastHit hit;
  hit.collider = &c;
  hit.rigidbody = c.attachedRigidbody();
  hit.point = point;
  hit.normal = normal;
  hit.fraction = fraction;
  hit.distance = fraction * length;
  return hit;
}

struct Hit {
  Collider* collider;
  Vec2 point, normal;
  float fraction;
};

/// Nearer first; at one distance, the lower id.
bool nearer(const Hit& x, const Hit& y) {
  return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->registrationId() < y.collider->registrationId();
}

/// A ray that passes over the fixtures off its layers and hands the others on as hits.
class MaskedRay : public b2RayCastCallback {
 public:
  explicit MaskedRay(LayerMask mask) : mask_(mask) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) final {
    Collider* c = colliderOf(fixture);
    if (!onMask(c, mask_)) return -1.0f;  // not there: go on as if it were not
    return take({c, {point.x, point.y}, {normal.x, normal.y}, fraction});
  }

 protected:
  /// What Box2D does next: 1 goes on with the whole ray, the hit's fraction cuts it there.
  virtual float take(const Hit& hit) = 0;

 private:
  LayerMask mask_;
};

/// Gathers every fixture the ray crosses (Box2D reports them in tree order).
class RayGather final : public MaskedRay {
 public:
  using MaskedRay::MaskedRay;
  std::vector<Hit> hits;

 private:
  float take(const Hit& hit) override {
    hits.push_back(hit);
    return 1.0f;
  }
};

/// Calls `visit` with every collider on `mask` whose shape holds `point`.
template <class Visit>
void forEachContaining(const b2World& world, Vec2 point, LayerMask mask, Visit visit) {
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    LayerMask mask;
    Visit* visit = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* c = colliderOf(fixture);
      if (onMask(c, mask) && fixture->TestPoint(p)) (*visit)(c);
      return true;
    }
  } query;
  query.p = b2Vec2(point.x, point.y);
  query.mask = mask;
  query.visit = &visit;
  b2AABB box;
  box.lowerBound = query.p - b2Vec2(kPointSlop, kPointSlop);
  box.upperBound = query.p + b2Vec2(kPointSlop, kPointSlop);
  world.QueryAABB(&query, box);
}

}  // namespace

std::vector<Collider*> WorldQuery::containing(Vec2 point, LayerMask mask) const {
  std::vector<Collider*> found;
  forEachContaining(world_, point, mask, [&](Collider* c) { found.push_back(c); });
  std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->id_ < y->id_; });
  return found;
}

// One walk of the tree over the line's box serves both questions a cast asks: which collider holds
// its start, and which it crosses first. Each candidate is asked what Box2D's own cast would ask
// it, so the hit is the same: the nearest crossing, the lower id at one distance.
std::optional<RaycastHit> WorldQuery::linecast(Vec2 start, Vec2 end, LayerMask mask) const {
  Vec2 d = end - start;
  float length = d.length();
  struct Query final : b2QueryCallback {
    LayerMask mask;
    b2RayCastInput input;
    bool castable = false;
    Collider* inside = nullptr;
    bool found = false;
    Hit nearest{};
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* c = colliderOf(fixture);
      if (!onMask(c, mask)) return true;
      if (fixture->TestPoint(input.p1)) {
        if (!inside || c->registrationId() < inside->registrationId()) inside = c;
        return true;
      }
      b2RayCastOutput output;
      if (!castable || inside || !fixture->RayCast(&output, input, 0)) return true;
      const float f = output.fraction;
      const b2Vec2 point = (1.0f - f) * input.p1 + f * input.p2;
      const Hit hit{c, {point.x, point.y}, {output.normal.x, output.normal.y}, f};
      if (!found || nearer(hit, nearest)) nearest = hit;
      found = true;
      return true;
    }
  } query;
  query.mask = mask;
  query.input.p1 = b2Vec2(start.x, start.y);
  query.input.p2 = b2Vec2(end.x, end.y);
  query.input.maxFraction = 1.0f;
  query.castable = length > kPointSlop;  // Box2D cannot cast a line of no length
  b2AABB box;
  box.lowerBound = b2Min(query.input.p1, query.input.p2) - b2Vec2(kPointSlop, kPointSlop);
  box.upperBound = b2Max(query.input.p1, query.input.p2) + b2Vec2(kPointSlop, kPointSlop);
  world_.QueryAABB(&query, box);
  if (query.inside) return makeHit(*query.inside, start, -d.normalized(), 0.0f, length);
  if (!query.found) return std::nullopt;
  const Hit& h = query.nearest;
  return makeHit(*h.collider, h.point, h.normal, h.fraction, length);
}

std::vector<RaycastHit> WorldQuery::linecastAll(Vec2 start, Vec2 end, LayerMask mask) const {
  Vec2 d = end - start;
  float length = d.length();
  std::vector<RaycastHit> out;
  std::vector<Collider*> inside = containing(start, mask);
  for (Collider* c : inside) out.push_back(makeHit(*c, start, -d.normalized(), 0.0f, length));
  if (length <= kPointSlop) return out;
  RayGather gather(mask);
  world_.RayCast(&gather, b2Vec2(start.x, start.y), b2Vec2(end.x, end.y));
  std::sort(gather.hits.begin(), gather.hits.end(), nearer);
  for (auto& h : gather.hits) {
    bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& r) { return r.collider == h.collider; });
    if (!seen) out.push_back(makeHit(*h.collider, h.point, h.normal, h.fraction, length));
  }
  return out;
}

std::vector<Collider*> WorldQuery::overlapCircle(Vec2 center, float radius, LayerMask mask) const {
  if (!(radius > 0.0f)) return containing(center, mask);
  struct Query final : b2QueryCallback {
    b2CircleShape circle;
    LayerMask mask;
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider* c = colliderOf(fixture);
      b2Transform identity;
      identity.SetIdentity();
      if (onMask(c, mask) &&
          b2TestOverlap(&circle, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform()))
        found.push_back(c);
      return true;
    }
  } query;
  query.circle.m_p = b2Vec2(center.x, center.y);
  query.circle.m_radius = radius;
  query.mask = mask;
  b2AABB box;
  box.lowerBound = query.circle.m_p - b2Vec2(radius, radius);
  box.upperBound = query.circle.m_p + b2Vec2(radius, radius);
  world_.QueryAABB(&query, box);
  std::sort(query.found.begin(), query.found.end(), [](Collider* x, Collider* y) { return x->id_ < y->id_; });
  query.found.erase(std::unique(query.found.begin(), query.found.end()), query.found.end());
  return query.found;
}

}  // namespace engine
