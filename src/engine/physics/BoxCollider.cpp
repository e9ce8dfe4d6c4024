/*
 * Turns the size and offset into a Box2D polygon whose corners already carry the object's scale
 * and rotation; a changed size only queues a rebuild.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <box2d/box2d.h>

namespace engine {

void BoxCollider::setSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  shapeChanged();
}

b2Fixture* BoxCollider::createFixture(b2Body& body, const Affine& toBody, const b2FixtureDef& def) {
  // A negative size gives the same box: -2 by 4 has half extents 1 and 2.
  const Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
  const Vec2 o = offset();
  const Vec2 corners[4] = {toBody.apply(o + Vec2{-h.x, -h.y}), toBody.apply(o + Vec2{h.x, -h.y}),
                           toBody.apply(o + Vec2{h.x, h.y}), toBody.apply(o + Vec2{-h.x, h.y})};
  // Box2D cannot hold a polygon thinner than its welding distance.
  const Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
  // Measured after the transform, so a tiny scale also leaves no fixture.
  if (e1.length() < b2_linearSlop || e2.length() < b2_linearSlop) return nullptr;
  b2Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i].Set(corners[i].x, corners[i].y);
  b2PolygonShape shape;
  shape.Set(points, 4);
  b2FixtureDef d = def;
  d.shape = &shape;
  return body.CreateFixture(&d);
}

}  // namespace engine
