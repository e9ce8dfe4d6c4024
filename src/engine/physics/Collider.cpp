/*
 * Passes a collider's changes on to Physics and answers questions about its shape from the Box2D
 * fixture. Setters store the value first and notify Physics only if the collider is registered, so
 * values set before onEnable simply wait in the fields.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (physics_) physics_->removeCollider(*this);
}

void Collider::onEnable() { engine().system<Physics>().addCollider(*this); }

void Collider::onDisable() {
  if (physics_) physics_->removeCollider(*this);
}

void Collider::onLayerChanged() {
  if (physics_) physics_->colliderLayerChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  trigger_ = trigger;
  if (physics_) physics_->colliderTriggerChanged(*this);
}

void Collider::setOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  if (friction == friction_) return;
  friction_ = friction;
  // Surface values take the same rebuild queue as a new offset.
  shapeChanged();
}

void Collider::setBounciness(float bounciness) {
  if (bounciness == bounciness_) return;
  bounciness_ = bounciness;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (physics_) physics_->queueBuild(*this);
}

int Collider::layer() const { return gameObject().layer(); }


// What a collider's own placement says needs only the colliders on its layer placed.
Rect Collider::bounds() const {
  if (physics_) physics_->syncForQuery(LayerMask::of(layer_));
  // Tested after the sync, since queued changes are built before a query.
  if (!fixture_) return {};
  b2AABB box;
  // Circles and polygons have a single child, 0. A polygon's box includes Box2D's thin skin.
  fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
  // Corners (1, 2) and (4, 6) become position (1, 2), size 3 by 4.
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider::overlapPoint(Vec2 point) const {
  if (physics_) physics_->syncForQuery(LayerMask::of(layer_));
  return fixture_ && fixture_->TestPoint(b2Vec2(point.x, point.y));
}

// Needs `collider` set, whereas a RaycastHit without a collider answers null.
GameObject& Collision::gameObject() const { return collider->gameObject(); }

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
