#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A trigger without a dynamic body looks beyond its own object tree: a piece's colliders, or
// the camera's riders, do not report each other.
const GameObject* treeOf(Collider& c) { return &c.gameObject().root(); }

}  // namespace

std::uint64_t ContactTracker::keyOf(const Collider& x, const Collider& y) {
  std::uint64_t lo = std::min(x.id_, y.id_), hi = std::max(x.id_, y.id_);
  return lo << 32 | hi;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  Collider* ca = colliderOf(fa);
  Collider* cb = colliderOf(fb);
  if (!ca || !cb) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : fa->GetBody()->GetPosition();
  b2Vec2 relative = fb->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                    fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
  bool flipped = ca->id_ > cb->id_;
  Vec2 normal = toVec(manifold.normal);
  Vec2 rel = toVec(relative);
  begins_.push_back({keyOf(*ca, *cb), toVec(point), flipped ? -normal : normal, flipped ? -rel : rel});
}

void ContactTracker::update(b2World& world) {
  aborted_ = false;
  listed_.clear();
  ++update_;
  epochAtUpdate_ = listenerEpoch();
  updating_ = true;
  struct EndOfUpdate {
    bool& updating;
    ~EndOfUpdate() { updating = false; }
  } endOfUpdate{updating_};
  found_.clear();
  gatherContacts(world);
  gatherTriggerOverlaps(world);
  std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
  found_.erase(std::unique(found_.begin(), found_.end(), [](auto& x, auto& y) { return x.key == y.key; }),
               found_.end());
  compare();
  begins_.clear();

  // Exits, then enters, then stays. Each report looks its pair up again: a callback before
  // it may have ended the pair (a collider disabled, an object deactivated).
  // The reports are taken out of the lists that forgetAll() clears; the lists swapped in keep
  // their room for the next update.
  exitsNow_.swap(exited_);
  exited_.clear();
  for (const Pair& p : exitsNow_) {
    if (aborted_) return;
    deliverExit(p);
  }
  entersNow_.swap(entered_);
  entered_.clear();
  for (const Due& due : entersNow_) {
    if (aborted_) return;
    deliverEnter(due);
  }
  staysNow_.swap(stayed_);
  stayed_.clear();
  for (const Due& due : staysNow_) {
    if (aborted_) return;
    deliverStay(due);
  }
}

void ContactTracker::gatherContacts(b2World& world) {
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider* ca = colliderOf(fa);
    Collider* cb = colliderOf(fb);
    // A switched-off layer pair is silent at once, before Box2D drops the contact.
    if (!ca || !cb || LayerTable::instance().ignores(ca->layer_, cb->layer_)) continue;
    // Box2D judged a collider left aside where it stood before: its overlaps were found apart.
    if (ca->leftAside_ || cb->leftAside_) continue;
    addPair(*ca, *cb, fa->IsSensor() || fb->IsSensor(), c);
  }
  for (const StaticPair& p : asideBodyPairs_) found_.push_back({p.key, p.a, p.b, nullptr, true});
  asideBodyPairs_.clear();
}

// Box2D makes contacts only where a dynamic body takes part; a trigger on a static or
// kinematic body must find what it overlaps by itself. What it found stays until one of the two
// changes.
void ContactTracker::gatherTriggerOverlaps(b2World& world) {
  if (!staticChanged_.empty()) {
    std::erase_if(staticPairs_, [](const StaticPair& p) { return p.a->staticChanged_ || p.b->staticChanged_; });
    for (Collider* c : staticChanged_) findStaticOverlaps(world, *c);
    for (Collider* c : staticChanged_) c->staticChanged_ = false;
    staticChanged_.clear();
  }
  for (const StaticPair& p : staticPairs_) found_.push_back({p.key, p.a, p.b, nullptr, true});
}

namespace {

// Up to this many colliders on the layers a trigger meets, they are tried one by one rather
// than through Box2D's tree, whose walk costs more than a few box tests.
constexpr std::size_t kDirectSearchLimit = 48;

bool boxesMeet(const b2AABB& x, const b2AABB& y) {
  // Box2D counts shapes as overlapping a hair apart: the boxes are widened by as much.
  constexpr float kHair = b2_linearSlop;
  return x.lowerBound.x - kHair <= y.upperBound.x && y.lowerBound.x - kHair <= x.upperBound.x &&
         x.lowerBound.y - kHair <= y.upperBound.y && y.lowerBound.y - kHair <= x.upperBound.y;
}

/// Where a collider without a dynamic body stands for the overlap search.
struct Standing {
  const b2Fixture* fixture;
  b2Transform xf;
  b2AABB box;
};

/// A box standing square in the world: a four-sided polygon on an unturned static body, its sides
/// along the axes. (A static body's box in the tree is the shape's own, not swept over a move.)
bool squareBox(const Standing& s) {
  if (s.fixture->GetType() != b2Shape::e_polygon || s.fixture->GetBody()->GetType() != b2_staticBody || s.xf.q.s != 0.0f)
    return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(*s.fixture->GetShape());
  if (polygon.m_count != 4) return false;
  for (int i = 0; i < 4; ++i)
    if (polygon.m_normals[i].x != 0.0f && polygon.m_normals[i].y != 0.0f) return false;
  return true;
}

/// Whether two square boxes surely overlap: their boxes, rounded skin and all, share more than
/// both skins on each axis, so their cores overlap. Anything closer to a touch is left to Box2D.
bool squareBoxesSurelyOverlap(const Standing& x, const Standing& y) {
  if (!squareBox(x) || !squareBox(y)) return false;
  const b2AABB& a = x.box;
  const b2AABB& b = y.box;
  const float skins = x.fixture->GetShape()->m_radius + y.fixture->GetShape()->m_radius + b2_linearSlop;
  return std::min(a.upperBound.x, b.upperBound.x) - std::max(a.lowerBound.x, b.lowerBound.x) > skins &&
         std::min(a.upperBound.y, b.upperBound.y) - std::max(a.lowerBound.y, b.lowerBound.y) > skins;
}

/// Whether a circle surely meets the other shape, a hair within: it holds the other's whole box
/// (skin and all), it reaches another circle, or its centre lies inside the other polygon. A
/// magnet around its character is such a pair.
bool circleSurelyMeets(const Standing& circle, const Standing& other) {
  if (circle.fixture->GetType() != b2Shape::e_circle) return false;
  const auto& shape = static_cast<const b2CircleShape&>(*circle.fixture->GetShape());
  const b2Vec2 centre = b2Mul(circle.xf, shape.m_p);
  const float reach = shape.m_radius - b2_linearSlop;
  if (reach <= 0.0f) return false;
  const float dx = std::max(centre.x - other.box.lowerBound.x, other.box.upperBound.x - centre.x);
  const float dy = std::max(centre.y - other.box.lowerBound.y, other.box.upperBound.y - centre.y);
  if (dx * dx + dy * dy < reach * reach) return true;
  const b2Shape& otherShape = *other.fixture->GetShape();
  if (otherShape.GetType() == b2Shape::e_circle) {
    const b2Vec2 between = b2Mul(other.xf, static_cast<const b2CircleShape&>(otherShape).m_p) - centre;
    const float both = reach + otherShape.m_radius;
    return b2Dot(between, between) < both * both;
  }
  if (otherShape.GetType() != b2Shape::e_polygon) return false;
  const auto& polygon = static_cast<const b2PolygonShape&>(otherShape);
  const b2Vec2 local = b2MulT(other.xf, centre);
  for (int i = 0; i < polygon.m_count; ++i)
    if (b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]) >= 0.0f) return false;
  return true;
}

bool shapesOverlap(const Standing& x, const Standing& y) {
  return squareBoxesSurelyOverlap(x, y) || circleSurelyMeets(x, y) || circleSurelyMeets(y, x) ||
         b2TestOverlap(x.fixture->GetShape(), 0, y.fixture->GetShape(), 0, x.xf, y.xf);
}

}  // namespace

// The same question Box2D asks of a sensor's contact in its step, with the bodies where the step
// finds them: whether the shapes overlap.
void ContactTracker::meetBodiesAside(LayerMask dynamicLayers) {
  asideBodyPairs_.clear();
  if (dynamicLayers.empty()) return;
  const LayerTable& table = LayerTable::instance();
  for (Collider* self : physics_.aside_) {
    if (!self->leftAside_ || !self->trigger_ || !self->fixture_ || !self->asideKept_) continue;
    const LayerMask met = LayerMask(table.metBy(self->layer_)) & dynamicLayers;
    if (met.empty()) continue;
    const Standing standing{self->fixture_, self->asideXf_, self->asideBox_};
    physics_.forEachOn(met, [&](Collider& other) {
      const b2Fixture* fixture = other.fixture_;
      if (!fixture || !other.body_) return;
      const b2Body* body = fixture->GetBody();
      if (body->GetType() != b2_dynamicBody || !body->IsEnabled()) return;
      // The box Box2D keeps for a moving body covers its sweep over the last step: it holds the shape.
      const Standing there{fixture, body->GetTransform(), fixture->GetAABB(0)};
      if (!boxesMeet(standing.box, there.box) || !shapesOverlap(standing, there)) return;
      const bool selfFirst = self->id_ < other.id_;
      asideBodyPairs_.push_back({keyOf(*self, other), selfFirst ? self : &other, selfFirst ? &other : self});
    });
  }
}

/// One search for the overlaps of a collider without a dynamic body: each candidate is weighed by
/// the same rules whether the tree or the layer lists offered it.
struct ContactTracker::StaticSearch final : b2QueryCallback {
  ContactTracker* tracker;
  Collider* self;
  Standing standing;
  const GameObject* tree;
  const LayerTable* table;
  int layer;

  /// Box2D's placement, or, for a static collider the step left aside, the one its transform
  /// gives (as Box2D would take it; kept from the step's sync while the pose holds).
  static Standing standingOf(const Collider& c, const b2Fixture& f) {
    if (c.placedInBox2D()) return {&f, f.GetBody()->GetTransform(), f.GetAABB(0)};
    const Transform& t = c.transform();
    if (c.asideKept_ && c.asideStamp_ == t.poseStamp()) return {&f, c.asideXf_, c.asideBox_};
    Standing s{&f, b2Transform(toB2(t.position()), b2Rot(t.rotation() * kDegToRad)), {}};
    f.GetShape()->ComputeAABB(&s.box, s.xf, 0);
    return s;
  }

  // The tree holds colliders left aside where they were: those are tried apart.
  bool ReportFixture(b2Fixture* other) override {
    Collider* c = colliderOf(other);
    if (c && !c->placedInBox2D()) return true;
    consider(c, other, false);
    return true;
  }

  /// With `checkBoxes`, a candidate whose box misses the collider's is passed over (the tree has
  /// done that for what it offers). The cheapest questions come first: most candidates fail one.
  void consider(Collider* c, b2Fixture* other, bool checkBoxes) {
    if (!c || (!self->isTrigger() && !c->isTrigger())) return;
    // Both changed: the pair is found from both sides; the lower id keeps it.
    if (c->staticChanged_ && c->id_ < self->id_) return;
    if (table->ignores(layer, c->layer_)) return;
    const b2Fixture* fixture = standing.fixture;
    const b2Body* body = other->GetBody();
    if (other == fixture || body == fixture->GetBody()) return;
    if (body->GetType() == b2_dynamicBody) return;  // Box2D's own contact
    const Standing there = standingOf(*c, *other);
    if (checkBoxes && !boxesMeet(standing.box, there.box)) return;
    if (treeOf(*c) == tree) return;
    if (shapesOverlap(standing, there)) {
      const bool selfFirst = self->id_ < c->id_;
      tracker->staticPairs_.push_back({keyOf(*self, *c), selfFirst ? self : c, selfFirst ? c : self});
    }
  }
};

void ContactTracker::findStaticOverlaps(b2World& world, Collider& collider) {
  b2Fixture* f = collider.fixture_;
  if (!f || f->GetBody()->GetType() == b2_dynamicBody) return;
  const LayerTable& table = LayerTable::instance();
  if (table.meetsNone(collider.layer_)) return;  // a measuring stick: it meets nothing
  StaticSearch search;
  search.tracker = this;
  search.self = &collider;
  search.standing = StaticSearch::standingOf(collider, *f);
  search.tree = treeOf(collider);
  search.table = &table;
  search.layer = collider.layer_;
  const LayerMask met(table.metBy(collider.layer_));
  if (physics_.countOn(met) > kDirectSearchLimit) {
    world.QueryAABB(&search, search.standing.box);
    for (Collider* c : physics_.aside_)
      if (met.contains(c->layer_) && c->fixture_) search.consider(c, c->fixture_, true);
    return;
  }
  const bool everyStep = collider.searchedIn_ + 1 == update_;
  collider.searchedIn_ = update_;
  if (!everyStep) {
    physics_.forEachOn(met, [&](Collider& other) {
      if (other.fixture_) search.consider(&other, other.fixture_, true);
    });
    collider.nearListed_ = 0;
    return;
  }
  keepNear(collider, met, search.standing.box);
  for (Collider* other : collider.near_)
    if (other->fixture_) search.consider(other, other->fixture_, true);
}

namespace {

// How far around a rider its kept neighbours are drawn up: some ten steps of a run.
constexpr float kNearReach = 1.5f;

bool holds(const b2AABB& outer, const b2AABB& inner) {
  return outer.lowerBound.x <= inner.lowerBound.x && outer.lowerBound.y <= inner.lowerBound.y &&
         inner.upperBound.x <= outer.upperBound.x && inner.upperBound.y <= outer.upperBound.y;
}

}  // namespace

// An unchanged collider keeps its box: one that can meet the rider now met its window when the
// list was drawn up, or changed at some step since (the rider was looked over at each of them).
void ContactTracker::keepNear(Collider& rider, LayerMask met, const b2AABB& box) {
  auto nearBox = [](const Collider& c) { return StaticSearch::standingOf(c, *c.fixture_).box; };
  if (rider.nearListed_ != physics_.layerListChanges_ || !holds(rider.nearWindow_, box)) {
    rider.near_.clear();
    rider.nearWindow_ = box;
    rider.nearWindow_.lowerBound -= b2Vec2(kNearReach, kNearReach);
    rider.nearWindow_.upperBound += b2Vec2(kNearReach, kNearReach);
    rider.nearListed_ = physics_.layerListChanges_;
    physics_.forEachOn(met, [&](Collider& other) {
      if (other.fixture_ && boxesMeet(rider.nearWindow_, nearBox(other))) rider.near_.push_back(&other);
    });
    return;
  }
  for (Collider* c : staticChanged_) {
    if (c == &rider || !c->fixture_ || !met.contains(c->layer_)) continue;
    if (std::find(rider.near_.begin(), rider.near_.end(), c) != rider.near_.end()) continue;
    if (boxesMeet(rider.nearWindow_, nearBox(*c))) rider.near_.push_back(c);
  }
}

void ContactTracker::staticChanged(Collider& collider) {
  if (collider.staticChanged_) return;
  collider.staticChanged_ = true;
  staticChanged_.push_back(&collider);
}

void ContactTracker::forgetStatic(Collider& collider) {
  std::erase_if(staticPairs_, [&](const StaticPair& p) { return p.a == &collider || p.b == &collider; });
  if (collider.staticChanged_) {
    std::erase(staticChanged_, &collider);
    collider.staticChanged_ = false;
  }
}

void ContactTracker::addPair(Collider& x, Collider& y, bool trigger, b2Contact* contact) {
  bool xFirst = x.id_ < y.id_;
  found_.push_back({keyOf(x, y), xFirst ? &x : &y, xFirst ? &y : &x, contact, trigger});
}

void ContactTracker::compare() {
  next_.clear();
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      exited_.push_back(pairs_[i++]);
      continue;
    }
    const Found& now = found_[j++];
    if (i < pairs_.size() && pairs_[i].key == now.key) {
      const Pair& before = pairs_[i++];
      if (before.trigger == now.trigger) {
        if (now.trigger) stayed_.push_back({now.key, next_.size()});
        next_.push_back(before);
        continue;
      }
      exited_.push_back(before);  // a collider turned trigger or solid: one kind ends, one begins
    }
    Pair pair;
    pair.key = now.key;
    pair.a = now.a;
    pair.b = now.b;
    pair.trigger = now.trigger;
    fillGeometry(pair, now.contact);
    entered_.push_back({now.key, next_.size()});
    next_.push_back(pair);
  }
  pairs_.swap(next_);
  erasuresAtCompare_ = erasures_;
}

void ContactTracker::fillGeometry(Pair& pair, b2Contact* contact) const {
  if (pair.trigger || !contact) return;
  auto begin = std::find_if(begins_.begin(), begins_.end(), [&](const Begin& b) { return b.key == pair.key; });
  if (begin != begins_.end()) {
    pair.point = begin->point;
    pair.normal = begin->normal;
    pair.relative = begin->relative;
    return;
  }
  // Touching since a contact was made again (a fixture rebuilt): take it as it stands.
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  b2Body* ba = contact->GetFixtureA()->GetBody();
  b2Body* bb = contact->GetFixtureB()->GetBody();
  b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : ba->GetPosition();
  bool flipped = colliderOf(contact->GetFixtureA()) != pair.a;
  Vec2 normal = toVec(manifold.normal);
  Vec2 rel = toVec(bb->GetLinearVelocityFromWorldPoint(point) - ba->GetLinearVelocityFromWorldPoint(point));
  pair.point = toVec(point);
  pair.normal = flipped ? -normal : normal;
  pair.relative = flipped ? -rel : rel;
}

ContactTracker::Pair* ContactTracker::find(const Due& due) {
  if (erasures_ == erasuresAtCompare_) return &pairs_[due.index];  // nothing ended since
  const std::uint64_t key = due.key;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::deliverEnter(const Due& due) {
  Pair* p = find(due);
  if (!p) return;
  p->enteredA = true;
  report(Phase::Enter, *p, true, p->a->attachedRigidbody());
  if (aborted_ || !(p = find(due))) return;
  p->enteredB = true;
  report(Phase::Enter, *p, false, p->b->attachedRigidbody());
}

void ContactTracker::deliverStay(const Due& due) {
  Pair* p = find(due);
  if (p && p->unheardAt == listenerEpoch() && staysUnheard(*p, true)) return;
  if (p && staysUnheard(*p, false)) {
    p->unheardAt = epochAtUpdate_;
    return;
  }
  if (p && p->enteredA) report(Phase::Stay, *p, true, p->a->attachedRigidbody());
  if (aborted_) return;
  p = find(due);
  if (p && p->enteredB) report(Phase::Stay, *p, false, p->b->attachedRigidbody());
}

void ContactTracker::deliverExit(const Pair& pair, const Collider* removed, Rigidbody* formerBody) {
  auto bodyOf = [&](Collider* c) { return c == removed ? formerBody : c->attachedRigidbody(); };
  if (pair.enteredA) report(Phase::Exit, pair, true, bodyOf(pair.a));
  if (aborted_) return;
  if (pair.enteredB) report(Phase::Exit, pair, false, bodyOf(pair.b));
}

void ContactTracker::colliderRemoved(Collider& collider, Rigidbody* formerBody) {
  std::vector<Pair> ended;
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a != &collider && p.b != &collider) return false;
    ended.push_back(p);
    return true;
  });
  if (!ended.empty()) ++erasures_;
  for (const Pair& p : ended) {
    if (aborted_) return;
    deliverExit(p, &collider, formerBody);
  }
}

void ContactTracker::forgetAll() {
  pairs_.clear();
  staticPairs_.clear();
  asideBodyPairs_.clear();
  for (Collider* c : staticChanged_) c->staticChanged_ = false;
  staticChanged_.clear();
  ++erasures_;
  next_.clear();
  found_.clear();
  exited_.clear();
  entered_.clear();
  stayed_.clear();
  begins_.clear();
  aborted_ = true;
}

void ContactTracker::report(Phase phase, const Pair& pair, bool sideA, Rigidbody* ownBody) {
  Collider& self = sideA ? *pair.a : *pair.b;
  Collider& other = sideA ? *pair.b : *pair.a;
  if (pair.trigger) {
    switch (phase) {
      case Phase::Enter:
        forEachReceiver(self, ownBody, ContactCallback::TriggerEnter,
                        [&](Behaviour& b) { BehaviourCallbacks::triggerEnter(b, other); });
        break;
      case Phase::Stay:
        forEachReceiver(self, ownBody, ContactCallback::TriggerStay,
                        [&](Behaviour& b) { BehaviourCallbacks::triggerStay(b, other); });
        break;
      case Phase::Exit:
        forEachReceiver(self, ownBody, ContactCallback::TriggerExit,
                        [&](Behaviour& b) { BehaviourCallbacks::triggerExit(b, other); });
        break;
    }
    return;
  }
  const ContactCallback callback = phase == Phase::Exit ? ContactCallback::CollisionExit : ContactCallback::CollisionEnter;
  if (!mayListen(self, ownBody, callback)) return;  // spares working out the collision
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.ownCollider = &self;
  collision.ownRigidbody = ownBody;
  collision.point = pair.point;
  collision.normal = sideA ? -pair.normal : pair.normal;
  collision.relativeVelocity = sideA ? pair.relative : -pair.relative;
  forEachReceiver(self, ownBody, callback, [&](Behaviour& b) {
    if (phase == Phase::Exit) {
      BehaviourCallbacks::collisionExit(b, collision);
    } else {
      BehaviourCallbacks::collisionEnter(b, collision);
    }
  });
}

// Whether anyone on the collider's object or its body's may hear the callback. During an update
// it lists the objects just as forEachReceiver would (the body's only when no one on the
// collider's own object listens, that is when forEachReceiver would make no call before it);
// outside one it says yes.
bool ContactTracker::mayListen(Collider& self, Rigidbody* ownBody, ContactCallback callback) {
  if (!updating_) return true;
  auto listens = [&](GameObject& object, BehaviourList& receivers) {
    return hears(object) && listedBehaviours(object, receivers).anyListens(callback);
  };
  GameObject& object = self.gameObject();
  if (listens(object, self.receivers_)) return true;
  GameObject* bodyObject = ownBody ? &ownBody->gameObject() : nullptr;
  return bodyObject && bodyObject != &object && listens(*bodyObject, ownBody->receivers_);
}

// Most triggers that stay in touch are heard by no one on either side (a camera rider over the
// ground, a pick-up's band): such a stay is passed over after a look at the lists it would go to,
// which are listed for the update just as a report would list them. A list that may have changed
// since it was worked out is left to the full report. A pair found so is `known` unheard at its
// next stays while listenerEpoch() holds.
bool ContactTracker::staysUnheard(const Pair& pair, bool known) {
  return (!pair.enteredA || sideUnheard(*pair.a, known)) && (!pair.enteredB || sideUnheard(*pair.b, known));
}

// Moves when an object may have gained a listener: a behaviour was made, or a collider joined a
// body. While it stays where it stood as the update that found a pair unheard began, and each
// side's list still holds, nobody can hear the pair (a class only ever turns out to listen to
// less).
std::uint64_t ContactTracker::listenerEpoch() const {
  return BehaviourCallbacks::behavioursMade() + physics_.attachments_ + 1;
}

bool ContactTracker::sideUnheard(Collider& self, bool known) {
  GameObject& object = self.gameObject();
  if (!unheard(object, self.receivers_, known)) return false;
  Rigidbody* body = self.body_;
  return !body || &body->gameObject() == &object || unheard(body->gameObject(), body->receivers_, known);
}

// With `known`, the list was found to leave stays alone and nothing could have changed that but
// a change to the list itself.
bool ContactTracker::unheard(const GameObject& object, BehaviourList& receivers, bool known) {
  if (receivers.listedIn == update_) return !listed_[receivers.listedSlot].list->anyListens(ContactCallback::TriggerStay);
  if (!receivers.holds(object) || (!known && receivers.anyListens(ContactCallback::TriggerStay))) return false;
  receivers.listedIn = update_;
  receivers.listedSlot = listed_.size();
  listed_.push_back({&object, &receivers});
  return true;
}

bool ContactTracker::hears(const GameObject& object) {
  return object.activeInHierarchy() && !object.isMarkedForDestroy();
}

template <class F>
void ContactTracker::forEachReceiver(Collider& self, Rigidbody* ownBody, ContactCallback callback, F&& call) {
  GameObject& object = self.gameObject();
  GameObject* bodyObject = ownBody ? &ownBody->gameObject() : nullptr;
  deliverToObject(object, self.receivers_, callback, call);
  if (bodyObject && bodyObject != &object && !aborted_)
    deliverToObject(*bodyObject, ownBody->receivers_, callback, call);
}

// Behaviours hear while disabled (so that a contact can switch one on), but an inactive object
// or one on its way out hears nothing. Each call is checked afresh: the one before may have
// deactivated or destroyed the object. A behaviour whose class leaves the callback alone is
// passed over, and an object where no one listens is not walked.
template <class F>
void ContactTracker::deliverToObject(GameObject& object, BehaviourList& receivers, ContactCallback callback,
                                     F& call) {
  auto receives = [&] { return !aborted_ && hears(object); };
  // Listed already this update, and nobody there listens: nothing to ask.
  if (updating_ && receivers.listedIn == update_ && !listed_[receivers.listedSlot].list->anyListens(callback)) return;
  if (!receives()) return;
  std::vector<Behaviour*> now;
  const std::vector<Behaviour*>* list = &now;
  if (updating_) {
    BehaviourList& listed = listedBehaviours(object, receivers);
    if (!listed.anyListens(callback)) return;
    list = &listed.listed();
  } else {
    collectBehaviours(object, now);  // an exit outside the step: the list as it stands
  }
  bool asked = true;  // whether receives() has been asked since the last call
  for (Behaviour* b : *list) {
    if (!BehaviourCallbacks::listens(*b, callback)) continue;
    if (!asked && !receives()) return;
    call(*b);
    asked = false;
  }
}

BehaviourList& ContactTracker::listedBehaviours(const GameObject& object, BehaviourList& receivers) {
  if (receivers.listedIn == update_) return *listed_[receivers.listedSlot].list;
  std::size_t slot = 0;
  // A list that has held since before this update is what any list of the object taken during
  // it holds as well: it needs no search for one.
  if (receivers.holds(object)) {
    slot = listed_.size();
  } else {
    while (slot < listed_.size() && listed_[slot].object != &object) ++slot;
  }
  if (slot == listed_.size()) {
    receivers.of(object);
    listed_.push_back({&object, &receivers});
  }
  receivers.listedIn = update_;
  receivers.listedSlot = slot;
  return *listed_[slot].list;
}

void ContactTracker::collectBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
  out.clear();
  for (const auto& c : object.components())
    if (auto* b = componentCast<Behaviour>(c.get()); b && b->isAwake()) out.push_back(b);
}

}  // namespace engine
