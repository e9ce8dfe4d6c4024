/*
 * Builds a circle fixture scaled into body space, and queues a rebuild when the radius changes.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace engine {

void CircleCollider::setRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

b2Fixture* CircleCollider::createFixture(b2Body& body, const Affine& toBody, const b2FixtureDef& def) {
  const float scaleX = std::hypot(toBody.a, toBody.b);
  const float scaleY = std::hypot(toBody.c, toBody.d);
  // Radius 0.5 under scales 2 and 3 becomes 1.5.
  const float r = radius_ * std::max(scaleX, scaleY);
  // Written as a negation so that a NaN radius is refused too.
  if (!(r > 0.5f * b2_linearSlop)) return nullptr;
  const Vec2 center = toBody.apply(offset());
  b2CircleShape shape;
  shape.m_p.Set(center.x, center.y);
  shape.m_radius = r;
  b2FixtureDef d = def;
  d.shape = &shape;
  return body.CreateFixture(&d);
}

}  // namespace engine
