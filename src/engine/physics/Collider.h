#pragma once
// Base of the box and circle colliders: a shape on its object's layer that belongs to the
// nearest live rigid body on its object or above it, or else to a static body of its own. The
// shape follows the object's world transform, scale included.
//
// Contacts are reported after each fixed step to the behaviours of the collider's object and
// of its body's object (so a body's object hears about the colliders of its children), and
// both sides of a pair hear: trigger enter / stay (every later step) / exit, and collision
// enter / exit for solid pairs. A behaviour hears them while disabled (so that a contact can
// switch it on), but not once its object is inactive or marked for destruction. A collider that
// is disabled, destroyed or deactivated reports the exits of its pairs at once.
//
// Solid colliders without a dynamic body never touch each other. A trigger touches anything on
// a layer it may collide with, whatever the bodies, except that two colliders of one object
// tree, neither on a dynamic body, do not report each other (a piece's parts, the camera's
// riders).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BehaviourList.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Physics;
class Rigidbody;

/// A cosine and sine, kept with the angle in degrees they were worked out for.
struct KeptTurn {
  float degrees = 0.0f;
  float cos = 1.0f;
  float sin = 0.0f;
};

class alignas(64) Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger reports overlaps but does not push.
  bool isTrigger() const { return trigger_; }
  /// Whether Box2D holds it where its transform put it at the last step or query that placed it;
  /// a static collider the step left aside (nothing of Box2D's own can touch it) is not, until
  /// something needs it placed.
  bool placedInBox2D() const { return !leftAside_; }
  void setTrigger(bool trigger);
  /// Centre of the shape in the object's local space (scaled with the object).
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  /// Surface friction (default 0.4) and bounciness (default 0, 1 bounces back fully); a
  /// contact uses the larger bounciness and the geometric mean of the frictions.
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  /// The object's layer.
  int layer() const;
  /// The body this collider belongs to now; null when it is static.
  Rigidbody* attachedRigidbody() const { return body_; }
  /// World bounds of the shape as it stands in the physics, empty when it has no shape.
  Rect bounds() const;
  /// Whether a world point lies inside the shape.
  bool overlapPoint(Vec2 point) const;
  /// Numbers colliders in the order they were first registered: it orders reports and hits.
  std::uint32_t registrationId() const { return id_; }

 protected:
  Collider() = default;

  void onEnable() override;
  void onDisable() override;
  void onLayerChanged() override;
  /// The shape's size changed: rebuild it before the next step or query.
  void shapeChanged();

 private:
  friend class Physics;
  friend class ContactTracker;
  friend class WorldQuery;

  /// Adds the shape to `body`, placed by `toBody` (collider-local to body-local); null when the
  /// shape is degenerate (zero size).
  virtual b2Fixture* createFixture(b2Body& body, const Affine& toBody, const b2FixtureDef& def) = 0;

  // What every step reads of every collider comes first, in the line it starts with (the
  // component's owner and transform before it).
  Rigidbody* body_ = nullptr;        // the body it belongs to, null: static
  unsigned poseVersion_ = 0;         // version of the pose the fixture was built from
  std::uint32_t id_ = 0;             // stable order of registration, for deterministic reports
  bool needsBuild_ = true;
  bool trigger_ = false;
  bool staticChanged_ = false;       // its overlaps without a dynamic body are to be found again
  bool queued_ = false;              // in the physics' rebuild queue
  bool leftAside_ = false;           // the last step left it where Box2D had it (static, it meets no body)
  // Its object's layer, as told at registration and by every change: the same as layer() except
  // inside GameObject::setLayer before this collider has heard, where no step or query runs.
  int layer_ = 0;

  Vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;

  // Owned by Physics while the component is live.
  Physics* physics_ = nullptr;
  b2Body* staticBody_ = nullptr;     // its own static body when it has no rigid body
  b2Fixture* fixture_ = nullptr;
  std::size_t index_ = 0;
  std::size_t bodySlot_ = 0;         // index in its body's collider list
  Affine toBody_{};                  // the placement the fixture was built with
  // GameObject::parentChanges() when its nearest body was last looked for.
  std::uint64_t bodyFoundAt_ = 0;
  std::uint64_t searchedStamp_ = 0;  // the pose its overlaps were last looked for from, left aside
  // Where it stands while left aside, as worked out for the pose `asideStamp_` of its present
  // shape (valid while `asideKept_`): read by every overlap search that meets it.
  b2Transform asideXf_;
  b2AABB asideBox_{};
  std::uint64_t asideStamp_ = 0;
  bool asideKept_ = false;
  KeptTurn turn_;                    // of the angle its body (or, static, it) stood at when last placed
  // A trigger looked over at every step (a rider) keeps the colliders near it: those whose boxes
  // met `nearWindow_` when it was drawn around it, and those that changed since. Valid while the
  // rider stays inside the window, was looked over at every step since, and no collider left a
  // layer list since (Physics::layerListChanges_ at `nearListed_`).
  std::vector<Collider*> near_;
  b2AABB nearWindow_{};
  std::uint64_t nearListed_ = 0;
  std::uint64_t searchedIn_ = 0;     // the tracker's update that last looked over it
  BehaviourList receivers_;          // its object's behaviours, for contact reports
};

}  // namespace engine
