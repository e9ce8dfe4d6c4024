#include "engine/physics/Physics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldQuery.h"

namespace engine {
namespace {


b2BodyType toB2(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

/// The rigid part of a pose: what a Box2D body can hold. Its turn comes from `turn` when the angle
/// is the one that was worked out for (a collider sliding along with the camera keeps its angle
/// step after step).
Affine rigidFrame(Vec2 position, float degrees, KeptTurn& turn) {
  if (std::bit_cast<std::uint32_t>(degrees) != std::bit_cast<std::uint32_t>(turn.degrees)) {
    float r = degrees * kDegToRad;
    turn = {degrees, std::cos(r), std::sin(r)};
  }
  return {turn.cos, turn.sin, -turn.sin, turn.cos, position.x, position.y};
}

bool nearlySame(const Affine& x, const Affine& y) {
  constexpr float eps = 1e-4f;
  return std::fabs(x.a - y.a) < eps && std::fabs(x.b - y.b) < eps && std::fabs(x.c - y.c) < eps &&
         std::fabs(x.d - y.d) < eps && std::fabs(x.tx - y.tx) < eps && std::fabs(x.ty - y.ty) < eps;
}

/// Box2D asks only when two shapes' boxes begin to overlap; a changed matrix refilters.
class LayerFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    return ca && cb && !LayerTable::instance().ignores(ca->layer(), cb->layer());
  }
};

LayerFilter& layerFilter() {
  static LayerFilter filter;
  return filter;
}

template <class T>
void swapRemove(std::vector<T*>& list, std::size_t index, std::size_t T::*slot) {
  list[index] = list.back();
  list[index]->*slot = index;
  list.pop_back();
}

/// The nearest live body on the collider's object or above it.
Rigidbody* nearestBody(Collider& collider) {
  for (GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    if (Rigidbody* body = o->getComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

}  // namespace

Physics::Physics(Engine&)
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      contacts_(std::make_unique<ContactTracker>(*this)) {
  // Bodies stay awake: a resting body must still see a trigger that sweeps over it.
  world_->SetAllowSleeping(false);
  world_->SetContactFilter(&layerFilter());
  world_->SetContactListener(contacts_.get());
}

Physics::~Physics() {
  // Normally every component has left before; whatever is still here forgets the world.
  for (Collider* c : colliders_) {
    c->physics_ = nullptr;
    c->fixture_ = nullptr;
    c->staticBody_ = nullptr;
    c->body_ = nullptr;
    c->queued_ = false;
  }
  for (Rigidbody* b : bodies_) {
    b->physics_ = nullptr;
    b->body_ = nullptr;
    b->colliders_.clear();
  }
  world_->SetContactListener(nullptr);
  world_.reset();
}

Physics& Physics::current() { return Engine::current().system<Physics>(); }

// Layers ------------------------------------------------------------------------------------

void Physics::setLayerName(int layer, std::string name) { LayerTable::instance().setName(layer, std::move(name)); }

int Physics::layerNamed(std::string_view name) { return LayerTable::instance().layerNamed(name); }

const std::string& Physics::layerName(int layer) { return LayerTable::instance().name(layer); }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerTable::instance().setIgnore(a, b, ignore) || !Engine::exists()) return;
  if (Physics* physics = Engine::current().findSystem<Physics>()) physics->refilterLayers(a, b);
}

bool Physics::getIgnoreLayerCollision(int a, int b) { return LayerTable::instance().ignores(a, b); }

Vec2 Physics::gravity() const { return toVec(world_->GetGravity()); }

void Physics::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

std::size_t Physics::touchingPairs() const { return contacts_->pairCount(); }

// Registration ------------------------------------------------------------------------------

void Physics::addBody(Rigidbody& rb) {
  if (rb.physics_) return;
  Transform& t = rb.transform();
  Vec2 position = t.position();
  float angle = t.rotation() * kDegToRad;
  b2BodyDef def;
  def.type = toB2(rb.type_);
  def.position = toB2(position);
  def.angle = angle;
  if (rb.type_ != BodyType::Static) {
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = has(rb.constraints_, RigidbodyConstraints::FreezeRotation) ? 0.0f : rb.angularVelocity_;
  }
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = has(rb.constraints_, RigidbodyConstraints::FreezeRotation);
  def.awake = !rb.sleeping_;
  def.userData.pointer = userData(&rb);

  rb.physics_ = this;
  rb.body_ = world_->CreateBody(&def);
  rb.syncedVersion_ = t.version();
  rb.previousPosition_ = position;
  rb.previousAngle_ = angle;
  rb.index_ = bodies_.size();
  bodies_.push_back(&rb);
  applyMass(rb);
  // Colliders below it that belonged to a body further up, or to none, now belong to it.
  for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>())
    if (c->physics_ == this) queueBuild(*c);
}

void Physics::removeBody(Rigidbody& rb) {
  if (rb.physics_ != this) return;
  b2Body* body = rb.body_;
  rb.velocity_ = toVec(body->GetLinearVelocity());
  rb.angularVelocity_ = body->GetAngularVelocity();
  rb.sleeping_ = body->GetType() != b2_staticBody && !body->IsAwake();
  rb.clearPendingForces();
  detachAll(rb);
  world_->DestroyBody(body);
  swapRemove(bodies_, rb.index_, &Rigidbody::index_);
  rb.body_ = nullptr;
  rb.physics_ = nullptr;
  newContactsPending_ = true;
}

void Physics::addCollider(Collider& c) {
  if (c.physics_) return;
  c.physics_ = this;
  if (c.id_ == 0) c.id_ = nextColliderId_++;
  c.layer_ = c.layer();
  c.index_ = colliders_.size();
  colliders_.push_back(&c);
  onLayer_[static_cast<std::size_t>(c.layer_)].colliders.push_back(&c);  // the highest index: in order
  queueBuild(c);
}

void Physics::removeCollider(Collider& c) {
  if (c.physics_ != this) return;
  Rigidbody* former = c.body_;
  if (c.queued_) {
    std::replace(buildQueue_.begin(), buildQueue_.end(), &c, static_cast<Collider*>(nullptr));
    c.queued_ = false;
  }
  dropFixture(c);
  leaveLayer(c);
  std::erase(aside_, &c);
  swapRemove(colliders_, c.index_, &Collider::index_);
  if (c.index_ < colliders_.size()) onLayer_[static_cast<std::size_t>(colliders_[c.index_]->layer_)].sorted = false;
  c.physics_ = nullptr;
  c.needsBuild_ = true;
  // Last, once the world is whole again: the exits may run any game code.
  contacts_->colliderRemoved(c, former);
}

void Physics::leaveLayer(Collider& c) {
  ++layerListChanges_;
  std::erase(onLayer_[static_cast<std::size_t>(c.layer_)].colliders, &c);  // keeps the others in order
}

// The colliders on `layers` in the order of colliders_.
const std::vector<Collider*>& Physics::collidersOn(LayerMask layers) {
  auto byIndex = [](const Collider* x, const Collider* y) { return x->index_ < y->index_; };
  const std::vector<Collider*>* single = nullptr;
  int lists = 0;
  for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
    LayerColliders& on = onLayer_[static_cast<std::size_t>(std::countr_zero(bits))];
    if (on.colliders.empty()) continue;
    if (!on.sorted) {
      std::sort(on.colliders.begin(), on.colliders.end(), byIndex);
      on.sorted = true;
    }
    if (++lists == 1) {
      single = &on.colliders;
      continue;
    }
    if (lists == 2) onLayers_.assign(single->begin(), single->end());
    merged_.clear();
    std::merge(onLayers_.begin(), onLayers_.end(), on.colliders.begin(), on.colliders.end(), std::back_inserter(merged_),
               byIndex);
    onLayers_.swap(merged_);
  }
  if (lists == 0) onLayers_.clear();
  return lists == 1 ? *single : onLayers_;
}

void Physics::queueBuild(Collider& c) {
  c.needsBuild_ = true;
  if (c.queued_) return;
  c.queued_ = true;
  buildQueue_.push_back(&c);
}

void Physics::colliderLayerChanged(Collider& c) {
  leaveLayer(c);
  c.layer_ = c.layer();
  LayerColliders& now = onLayer_[static_cast<std::size_t>(c.layer_)];
  now.colliders.push_back(&c);
  now.sorted = false;
  refilter(c);
}

void Physics::colliderTriggerChanged(Collider& c) {
  if (!c.fixture_) return;
  c.fixture_->SetSensor(c.trigger_);
  contacts_->staticChanged(c);
  if (c.body_) markMassDirty(*c.body_);  // triggers carry no mass
  c.fixture_->GetBody()->SetAwake(true);
}

void Physics::refilter(Collider& c) {
  if (!c.fixture_) return;
  c.fixture_->Refilter();
  contacts_->staticChanged(c);
  c.fixture_->GetBody()->SetAwake(true);
  newContactsPending_ = true;
}

void Physics::refilterLayers(int a, int b) {
  ++layerListChanges_;
  for (Collider* c : colliders_) {
    int layer = c->layer();
    if (layer == a || layer == b) refilter(*c);
  }
}

void Physics::applyBodyType(Rigidbody& rb) {
  rb.body_->SetType(toB2(rb.type_));
  applyMass(rb);
  for (Collider* c : rb.colliders_) contacts_->staticChanged(*c);
  // SetType drops the body's contacts; they are found again before the next step, so
  // touching pairs carry on without an exit.
  newContactsPending_ = true;
}

// Mass and inertia come from the solid shapes at unit density, scaled to the body's mass.
void Physics::applyMass(Rigidbody& rb) {
  rb.massDirty_ = false;
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  float area = 0.0f, inertia = 0.0f;
  b2Vec2 moment(0.0f, 0.0f);
  for (Collider* c : rb.colliders_) {
    if (!c->fixture_ || c->fixture_->IsSensor()) continue;
    b2MassData md;
    c->fixture_->GetShape()->ComputeMass(&md, 1.0f);
    area += md.mass;
    moment += md.mass * md.center;
    inertia += md.I;
  }
  b2MassData data;
  data.mass = rb.mass_;
  data.center = area > 0.0f ? (1.0f / area) * moment : b2Vec2(0.0f, 0.0f);
  data.I = area > 0.0f ? inertia * (rb.mass_ / area) : 0.0f;
  body->SetMassData(&data);
}

void Physics::writePose(Rigidbody& rb, Vec2 position, float angle) {
  Transform& t = rb.transform();
  t.setPosition(position);
  float degrees = angle * kRadToDeg;
  if (t.rotation() != degrees) t.setRotation(degrees);
  rb.syncedVersion_ = t.version();
}

// Fixtures ----------------------------------------------------------------------------------

void Physics::buildQueued() {
  while (!buildQueue_.empty()) {
    auto queue = std::move(buildQueue_);
    buildQueue_.clear();
    for (Collider* c : queue) {
      if (!c) continue;
      c->queued_ = false;
      if (c->needsBuild_) buildFixture(*c);
    }
  }
  applyDirtyMasses();
}

void Physics::markMassDirty(Rigidbody& rb) {
  rb.massDirty_ = true;
  massesDirty_ = true;
}

void Physics::applyDirtyMasses() {
  if (!massesDirty_) return;
  massesDirty_ = false;
  for (Rigidbody* rb : bodies_)
    if (rb->massDirty_) applyMass(*rb);
}

void Physics::buildFixture(Collider& c) {
  dropFixture(c);
  c.leftAside_ = false;
  c.asideKept_ = false;
  c.needsBuild_ = false;
  Transform& t = c.transform();
  const Affine world = t.worldMatrix();
  b2Body* target = nullptr;
  Rigidbody* const found = nearestBody(c);
  c.bodyFoundAt_ = GameObject::parentChanges();
  if (Rigidbody* rb = found) {
    const Transform& bt = rb->transform();
    c.toBody_ = rigidFrame(bt.position(), bt.rotation(), c.turn_).inverse() * world;
    c.poseVersion_ = t.version() - bt.version();
    attach(c, *rb);
    target = rb->body_;
  } else {
    Vec2 position = t.position();
    float degrees = t.rotation();
    c.toBody_ = rigidFrame(position, degrees, c.turn_).inverse() * world;
    c.poseVersion_ = t.version();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(position);
    def.angle = degrees * kDegToRad;
    c.staticBody_ = world_->CreateBody(&def);
    target = c.staticBody_;
  }
  b2FixtureDef def;
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.density = 1.0f;
  def.isSensor = c.trigger_;
  def.userData.pointer = userData(&c);
  c.fixture_ = c.createFixture(*target, c.toBody_, def);
  if (!c.fixture_ && c.staticBody_) {
    world_->DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
  }
  contacts_->staticChanged(c);
  newContactsPending_ = true;
}

void Physics::dropFixture(Collider& c) {
  contacts_->forgetStatic(c);
  if (c.fixture_ && c.fixture_->GetBody() != c.staticBody_) c.fixture_->GetBody()->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  if (c.staticBody_) {
    world_->DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
  }
  if (Rigidbody* rb = c.body_) {
    swapRemove(rb->colliders_, c.bodySlot_, &Collider::bodySlot_);
    markMassDirty(*rb);
    c.body_ = nullptr;
  }
}

void Physics::attach(Collider& c, Rigidbody& rb) {
  ++attachments_;
  c.body_ = &rb;
  c.bodySlot_ = rb.colliders_.size();
  rb.colliders_.push_back(&c);
  markMassDirty(rb);
}

// The body goes and takes its fixtures with it; its colliders find their new owner (a body
// further up, or a static body of their own) before the next step or query.
void Physics::detachAll(Rigidbody& rb) {
  for (Collider* c : rb.colliders_) {
    contacts_->forgetStatic(*c);
    c->fixture_ = nullptr;
    c->body_ = nullptr;
    queueBuild(*c);
  }
  rb.colliders_.clear();
}

// Keeping in step -----------------------------------------------------------------------------

void Physics::prepare(LayerMask layers, Need need) {
  buildQueued();
  syncBodies(layers);
  const LayerMask stale = syncColliders(layers, need);
  applyDirtyMasses();
  noteSynced(~stale);
}

void Physics::noteSynced(LayerMask layers) {
  const std::uint64_t now = Transform::changeCount();
  syncedLayers_ = now == syncedChanges_ ? syncedLayers_ | layers : layers;
  syncedChanges_ = now;
}

// Queries see moves made since the last step without a scan when nothing on their layers has
// moved, and without placing colliders in Box2D that they cannot see: a row of scenery moved in
// every frame update is placed once, for the step.
void Physics::syncForQuery(LayerMask layers) {
  if (Transform::changeCount() == syncedChanges_ && (layers & ~syncedLayers_).empty()) {
    buildQueued();
    return;
  }
  prepare(layers, Need::Everything);
}

void Physics::syncTransforms() { prepare(LayerMask::all(), Need::Everything); }

// A query leaves a body it cannot see where it was (the character's magnet, moved with the
// character each frame, is placed once, for the step): its colliders' layers stay unsynced.
void Physics::syncBodies(LayerMask seen) {
  const bool all = seen == LayerMask::all();
  for (Rigidbody* rb : bodies_)
    if (rb->transform().version() != rb->syncedVersion_ && (all || standsOn(*rb, seen))) teleport(*rb);
}

bool Physics::standsOn(const Rigidbody& rb, LayerMask layers) {
  for (const Collider* c : rb.colliders_)
    if (layers.contains(c->layer_)) return true;
  return false;
}

void Physics::teleport(Rigidbody& rb) {
  rb.leftAside_ = false;
  Transform& t = rb.transform();
  Vec2 position = t.position();
  float angle = t.rotation() * kDegToRad;
  rb.body_->SetTransform(toB2(position), angle);
  rb.syncedVersion_ = t.version();
  rb.previousPosition_ = position;
  rb.previousAngle_ = angle;
  // The body's scale may have changed: its colliders check their shapes.
  for (Collider* c : rb.colliders_) {
    c->poseVersion_ += 1;
    c->leftAside_ = false;
    contacts_->staticChanged(*c);
  }
  newContactsPending_ = true;
}

// Before a step. A kinematic body that does not move by its own speed, whose colliders are
// triggers on its own object (the character's magnet, carried along every frame), stands aside
// like a static trigger while it moves from step to step. Returns the layers of those left aside.
LayerMask Physics::syncBodiesForStep() {
  LayerMask aside;
  for (Rigidbody* rb : bodies_) {
    if (rb->transform().version() == rb->syncedVersion_) continue;
    if (mayStandAside(*rb) && leaveCollidersAside(*rb)) {
      rb->leftAside_ = true;
      for (const Collider* c : rb->colliders_) aside = aside | LayerMask::of(c->layer_);
    } else {
      teleport(*rb);
    }
  }
  return aside;
}

bool Physics::mayStandAside(const Rigidbody& rb) {
  const b2Body* body = rb.body_;
  if (body->GetType() != b2_kinematicBody || body->GetLinearVelocity() != b2Vec2_zero || body->GetAngularVelocity() != 0.0f)
    return false;
  if (rb.colliders_.empty()) return false;
  for (const Collider* c : rb.colliders_)
    if (!c->trigger_ || !c->fixture_ || c->needsBuild_ || &c->gameObject() != &rb.gameObject()) return false;
  return true;
}

// Its colliders stand where a placed body would hold them: its frame is theirs.
bool Physics::leaveCollidersAside(Rigidbody& rb) {
  for (Collider* c : rb.colliders_)
    if (!leaveAside(*c, true)) return false;  // the teleport that follows puts them all back
  return true;
}

// A collider's fixture is placed relative to its body: only a change in the transforms between
// the two (or, for a static collider, in its own) needs a look. A step leaves a static collider
// where it stood in Box2D when no layer it meets holds a collider of a dynamic body (Box2D cannot
// make a contact for it), and a static trigger while it moves from step to step (one riding with
// the camera would be taken out of Box2D's tree and put back every step): the tracker finds
// their overlaps from where their transforms put them, and a query that can see one places it
// first. A query looks only at the colliders on its layers, and so leaves the others as they
// may be.
LayerMask Physics::syncColliders(LayerMask layers, Need need) {
  if (need == Need::Everything) {
    for (Collider* c : layers == LayerMask::all() ? colliders_ : collidersOn(layers))
      if (!c->needsBuild_ && c->poseVersion_ != relativeVersion(*c)) checkPlacement(*c);
    return ~layers;
  }
  const LayerTable& table = LayerTable::instance();
  stepDynamicLayers_ = dynamicLayers();
  const std::uint32_t dynamic = stepDynamicLayers_.bits;
  LayerMask stale;
  for (Collider* c : colliders_) {
    if (c->needsBuild_) continue;
    if (c->poseVersion_ == relativeVersion(*c)) continue;
    const int layer = c->layer_;
    const bool meetsBodies = (table.metBy(layer) & dynamic) != 0;
    if (c->body_ || (meetsBodies && !c->trigger_) || !leaveAside(*c, meetsBodies)) {
      checkPlacement(*c);
    } else {
      stale = stale | LayerMask::of(layer);
    }
  }
  return stale;
}

LayerMask Physics::dynamicLayers() const {
  LayerMask layers;
  for (const Rigidbody* rb : bodies_)
    if (rb->body_ && rb->body_->GetType() == b2_dynamicBody)
      for (const Collider* c : rb->colliders_) layers = layers | LayerMask::of(c->layer_);
  return layers;
}

// A static collider may stay where Box2D has it while only its place changed: a changed size or
// mirror must reach its shape now. One that meets something is looked over by the tracker once
// for each new place. With `onlyWhileMoving` (a trigger that meets dynamic bodies) it goes back
// into Box2D once it holds still for a step.
bool Physics::leaveAside(Collider& c, bool onlyWhileMoving) {
  if (LayerTable::instance().meetsNone(c.layer_)) return c.leftAside_ = true;
  Transform& t = c.transform();
  const std::uint64_t stamp = t.poseStamp();
  // Left aside at this very pose already, with this very shape: nothing to look at again.
  const bool standsAsBefore = c.leftAside_ && c.asideKept_ && c.asideStamp_ == stamp;
  if (standsAsBefore && onlyWhileMoving) return false;
  if (!standsAsBefore) {
    const Vec2 position = t.position();
    const float degrees = t.rotation();
    if (!nearlySame(rigidFrame(position, degrees, c.turn_).inverse() * t.worldMatrix(), c.toBody_)) return false;
    keepAsideStanding(c, position, degrees, stamp);
  }
  c.leftAside_ = true;
  aside_.push_back(&c);
  if (c.searchedStamp_ != stamp) {
    c.searchedStamp_ = stamp;
    contacts_->staticChanged(c);
  }
  return true;
}

// The same transform and box Box2D would give the shape placed there.
void Physics::keepAsideStanding(Collider& c, Vec2 position, float degrees, std::uint64_t stamp) {
  c.asideXf_ = b2Transform(toB2(position), b2Rot(degrees * kDegToRad));
  c.fixture_->GetShape()->ComputeAABB(&c.asideBox_, c.asideXf_, 0);
  c.asideStamp_ = stamp;
  c.asideKept_ = true;
}


// Called after syncBodies(), which leaves the syncedVersion_ of every body with a collider on the
// layers being synced at its transform's version.
// A collider on its body's own object has nothing between the two.
unsigned Physics::relativeVersion(const Collider& c) {
  const Rigidbody* rb = c.body_;
  if (!rb) return c.transform().version();
  if (&rb->gameObject() == &c.gameObject()) return 0;  // the same transform
  return c.transform().version() - rb->syncedVersion_;
}

// A body on the collider's own object was the first on it when the collider joined it, and stays
// the first until it leaves (which detaches the collider): no other can come nearer.
bool Physics::ownObjectsBody(const Collider& c) {
  return c.body_ && &c.body_->gameObject() == &c.gameObject() && c.body_->isActiveAndEnabled();
}

// The nearest body of a collider changes when a body comes or goes (that rebuilds the colliders
// below it) or when some object moves to another parent: only then is it looked for again.
bool Physics::parentsChanged(const Collider& c) { return c.bodyFoundAt_ != GameObject::parentChanges(); }

void Physics::checkPlacement(Collider& c) {
  c.leftAside_ = false;
  contacts_->staticChanged(c);  // moved, or moved in the tree
  Rigidbody* rb = ownObjectsBody(c) || !parentsChanged(c) ? c.body_ : nearestBody(c);
  c.bodyFoundAt_ = GameObject::parentChanges();
  if (rb != c.body_) {  // moved under another body, or out from under one
    buildFixture(c);
    return;
  }
  Transform& t = c.transform();
  const Affine world = t.worldMatrix();
  if (rb) {
    const Transform& bt = rb->transform();
    if (!nearlySame(rigidFrame(bt.position(), bt.rotation(), c.turn_).inverse() * world, c.toBody_)) {
      buildFixture(c);
      return;
    }
    c.poseVersion_ = t.version() - bt.version();
    return;
  }
  Vec2 position = t.position();
  float degrees = t.rotation();
  if (!nearlySame(rigidFrame(position, degrees, c.turn_).inverse() * world, c.toBody_)) {
    buildFixture(c);  // scaled or mirrored: the shape itself changes
    return;
  }
  if (c.staticBody_) c.staticBody_->SetTransform(toB2(position), degrees * kDegToRad);
  c.poseVersion_ = t.version();
  newContactsPending_ = true;
}

void Physics::beforeStep() {
  if (newContactsPending_) {
    // Contacts dropped by a rebuilt shape, a changed body type or a refilter are found again
    // now, so that they are solved (and reported) in this very step.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    newContactsPending_ = false;
  }
  for (Rigidbody* rb : bodies_) {
    b2Body* body = rb->body_;
    rb->previousPosition_ = toVec(body->GetPosition());
    rb->previousAngle_ = body->GetAngle();
    // A kinematic body moves by its own speed: what its triggers overlap is found again. One
    // standing still keeps what it overlaps (a move by its transform is reported on its own).
    if (body->GetType() == b2_kinematicBody && (body->GetLinearVelocity() != b2Vec2_zero || body->GetAngularVelocity() != 0.0f))
      for (Collider* c : rb->colliders_) contacts_->staticChanged(*c);
    if (body->GetType() == b2_dynamicBody) {
      bool freezeX = has(rb->constraints_, RigidbodyConstraints::FreezePositionX);
      bool freezeY = has(rb->constraints_, RigidbodyConstraints::FreezePositionY);
      if (freezeX || freezeY) {
        b2Vec2 v = body->GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        body->SetLinearVelocity(v);
      }
      if (rb->pendingForce_ != Vec2{}) body->ApplyForceToCenter(toB2(rb->pendingForce_), true);
      if (rb->pendingTorque_ != 0.0f) body->ApplyTorque(rb->pendingTorque_, true);
    }
    rb->clearPendingForces();
  }
}

void Physics::afterStep() {
  for (Rigidbody* rb : bodies_) {
    b2Body* body = rb->body_;
    if (body->GetType() == b2_staticBody) continue;
    b2Vec2 p = body->GetPosition();
    bool freezeX = has(rb->constraints_, RigidbodyConstraints::FreezePositionX);
    bool freezeY = has(rb->constraints_, RigidbodyConstraints::FreezePositionY);
    if (body->GetType() == b2_dynamicBody && (freezeX || freezeY)) {
      // A frozen axis keeps the value it had when the step began.
      b2Vec2 held(freezeX ? rb->previousPosition_.x : p.x, freezeY ? rb->previousPosition_.y : p.y);
      if (held != p) body->SetTransform(held, body->GetAngle());
      b2Vec2 v = body->GetLinearVelocity();
      body->SetLinearVelocity(b2Vec2(freezeX ? 0.0f : v.x, freezeY ? 0.0f : v.y));
      p = held;
    }
    if (toVec(p) != rb->previousPosition_ || body->GetAngle() != rb->previousAngle_)
      writePose(*rb, toVec(p), body->GetAngle());
  }
}

void Physics::step(float dt) {
  buildQueued();
  aside_.clear();
  const LayerMask bodiesAside = syncBodiesForStep();
  const LayerMask stale = syncColliders(LayerMask::all(), Need::Step) | bodiesAside;
  applyDirtyMasses();
  beforeStep();
  contacts_->meetBodiesAside(stepDynamicLayers_);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  afterStep();
  // Only the bodies' own poses were written.
  syncedChanges_ = Transform::changeCount();
  syncedLayers_ = ~stale;
  contacts_->update(*world_);
}

// Queries -----------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::linecast(Vec2 start, Vec2 end, LayerMask mask) {
  syncForQuery(mask);
  return WorldQuery(*world_).linecast(start, end, mask);
}

std::vector<RaycastHit> Physics::linecastAll(Vec2 start, Vec2 end, LayerMask mask) {
  syncForQuery(mask);
  return WorldQuery(*world_).linecastAll(start, end, mask);
}

std::optional<RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  return linecast(origin, origin + direction.normalized() * std::max(distance, 0.0f), mask);
}

Collider* Physics::overlapPoint(Vec2 point, LayerMask mask) {
  syncForQuery(mask);
  std::vector<Collider*> found = WorldQuery(*world_).containing(point, mask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  syncForQuery(mask);
  return WorldQuery(*world_).overlapCircle(center, radius, mask);
}

Collider* Physics::overlapCircle(Vec2 center, float radius, LayerMask mask) {
  std::vector<Collider*> found = overlapCircleAll(center, radius, mask);
  return found.empty() ? nullptr : found.front();
}

// System phases -----------------------------------------------------------------------------

// Interpolated bodies show their real pose again to the fixed steps of this frame (unless game
// code has moved them since: that move teleports the body before the next step).
void Physics::frameBegin(Engine&) {
  bool clean = Transform::changeCount() == syncedChanges_;
  for (Rigidbody* rb : bodies_) {
    if (rb->interpolation_ != RigidbodyInterpolation::Interpolate || rb->body_->GetType() == b2_staticBody) continue;
    if (rb->transform().version() != rb->syncedVersion_) continue;
    writePose(*rb, toVec(rb->body_->GetPosition()), rb->body_->GetAngle());
  }
  if (clean) syncedChanges_ = Transform::changeCount();
}

void Physics::fixedStep(Engine&, float dt) { step(dt); }

void Physics::afterFixedSteps(Engine&, float alpha) {
  bool clean = Transform::changeCount() == syncedChanges_;
  for (Rigidbody* rb : bodies_) {
    if (rb->interpolation_ != RigidbodyInterpolation::Interpolate || rb->body_->GetType() == b2_staticBody) continue;
    if (rb->transform().version() != rb->syncedVersion_) {
      teleport(*rb);
      continue;
    }
    Vec2 now = toVec(rb->body_->GetPosition());
    float angle = rb->body_->GetAngle();
    writePose(*rb, Vec2::lerp(rb->previousPosition_, now, alpha), lerp(rb->previousAngle_, angle, alpha));
  }
  if (clean) syncedChanges_ = Transform::changeCount();
}

void Physics::sceneUnloading(Engine&, Scene&) { contacts_->forgetAll(); }

}  // namespace engine
