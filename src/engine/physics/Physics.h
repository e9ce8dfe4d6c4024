#pragma once
// The physics service (Box2D 2.4): steps the world once per fixed step (0.02 s, gravity
// (0, -9.81)), keeps bodies and transforms in step, delivers contacts, answers line casts and
// overlap queries, and holds the layer table and the layer collision matrix.
//
// Each fixed step, after every behaviour's fixedUpdate:
//   1. shapes and bodies catch up with their transforms (game code moved, scaled, reparented
//      them) and with changed sizes, layers and bodies;
//   2. forces added since the last step are applied and the world steps;
//   3. moving bodies write their pose back to their transforms;
//   4. contacts of the step are delivered: exits, then enters, then stays.
// Bodies marked interpolated show a pose blended between the last two steps in between, and
// their real pose again whenever the frame's fixed steps run.
//
// Limits: a body moves at most 2 units per step (100 units per second); faster bodies are held
// back to that speed by Box2D. Objects may be created, destroyed, enabled or disabled inside
// contact callbacks; the world is never changed while Box2D runs.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Engine;
class Collider;
class Rigidbody;
class ContactTracker;

class Physics final : public System {
 public:
  static constexpr int kLayerCount = 32;

  explicit Physics(Engine& engine);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The physics of the current engine (created on first use).
  static Physics& current();

  // Layers: one table for the whole process, set by the game's content ----------------------
  static void setLayerName(int layer, std::string name);
  /// The layer with this name, or -1.
  static int layerNamed(std::string_view name);
  /// The name of a layer, empty when it has none.
  static const std::string& layerName(int layer);
  /// Switches contacts between two layers off (ignore) or on. Takes effect at the next step,
  /// also for pairs already touching: they end (and report their exits), and no trigger
  /// reports pass between the layers while they are off.
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static bool getIgnoreLayerCollision(int a, int b);
  /// Whether colliders on these layers may touch.
  static bool layersCollide(int a, int b) { return !getIgnoreLayerCollision(a, b); }

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);

  // Queries: they see every live collider, triggers included, where its transform puts it
  // now (moved, scaled, resized this frame). Only a reparenting without keeping the world pose
  // waits for the next step or syncTransforms() -------------------------------------------
  /// The nearest collider on `mask` along the line from `start` to `end`; a collider that
  /// contains `start` is hit at fraction 0.
  std::optional<RaycastHit> linecast(Vec2 start, Vec2 end, LayerMask mask = LayerMask::all());
  /// Every collider on `mask` along the line, nearest first, each once.
  std::vector<RaycastHit> linecastAll(Vec2 start, Vec2 end, LayerMask mask = LayerMask::all());
  /// A line cast from `origin` along `direction` for `distance` units.
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                    LayerMask mask = LayerMask::all());
  /// A collider on `mask` that contains the point (the first registered one), or null.
  Collider* overlapPoint(Vec2 point, LayerMask mask = LayerMask::all());
  /// Colliders on `mask` that overlap the circle, in registration order.
  std::vector<Collider*> overlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::all());
  Collider* overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::all());
  /// Brings shapes and bodies up to date with every transform now.
  void syncTransforms();

  // Bookkeeping for tests and measurements ----------------------------------------------------
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  /// Pairs of colliders touching after the last step (triggers and solid).
  std::size_t touchingPairs() const;
  /// Runs one step of `dt` seconds at once (what fixedStep does), for measurements; not from
  /// inside a contact callback.
  void step(float dt);
  /// The Box2D world itself, to be looked at (measurements copy it); never changed from outside.
  const b2World& box2dWorld() const { return *world_; }
  /// Velocity and position iterations of every step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // System ----------------------------------------------------------------------------------
  void frameBegin(Engine&) override;
  void fixedStep(Engine&, float dt) override;
  void afterFixedSteps(Engine&, float alpha) override;
  void sceneUnloading(Engine&, Scene&) override;

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class ContactTracker;

  // Registration, from the components' onEnable / onDisable.
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void queueBuild(Collider& collider);
  void colliderLayerChanged(Collider& collider);
  void colliderTriggerChanged(Collider& collider);
  void applyBodyType(Rigidbody& body);
  void applyMass(Rigidbody& body);
  void writePose(Rigidbody& body, Vec2 position, float angle);

  // Keeping Box2D in step with the scene. A query needs only the colliders on its layers where
  // their transforms put them; a step needs every collider that can touch anything.
  enum class Need { Step, Everything };
  void prepare(LayerMask layers, Need need);
  void syncForQuery(LayerMask layers = LayerMask::all());
  void buildQueued();
  /// Places the bodies that moved by their transforms, those with a collider on `seen` only.
  void syncBodies(LayerMask seen = LayerMask::all());
  static bool standsOn(const Rigidbody& body, LayerMask layers);
  LayerMask syncBodiesForStep();
  static bool mayStandAside(const Rigidbody& body);
  bool leaveCollidersAside(Rigidbody& body);
  static void keepAsideStanding(Collider& collider, Vec2 position, float degrees, std::uint64_t stamp);
  /// Returns the layers that may hold colliders left standing where they were.
  LayerMask syncColliders(LayerMask layers, Need need);
  /// The collider's transform version relative to its body's (its own when static).
  static unsigned relativeVersion(const Collider& collider);
  /// Whether the collider belongs to a live body on its own object (then its nearest).
  static bool ownObjectsBody(const Collider& collider);
  static bool parentsChanged(const Collider& collider);
  /// The layers holding a collider of a dynamic body: the only ones Box2D makes contacts for.
  LayerMask dynamicLayers() const;
  bool leaveAside(Collider& collider, bool onlyWhileMoving);

  void applyDirtyMasses();
  void markMassDirty(Rigidbody& body);
  void buildFixture(Collider& collider);
  void checkPlacement(Collider& collider);
  void dropFixture(Collider& collider);
  void attach(Collider& collider, Rigidbody& body);
  void detachAll(Rigidbody& body);
  void teleport(Rigidbody& body);
  void refilter(Collider& collider);
  void refilterLayers(int a, int b);
  void beforeStep();
  void afterStep();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> buildQueue_;
  // The registered colliders of each layer, by their Collider::layer_; `sorted` tells that they
  // stand in the order of colliders_ (a removal there moves its last collider forward).
  struct LayerColliders {
    std::vector<Collider*> colliders;
    bool sorted = true;
  };
  std::array<LayerColliders, kLayerCount> onLayer_;
  std::vector<Collider*> onLayers_;
  // The colliders that meet something and that the last step left where Box2D had them (static
  // ones, and the triggers of the bodies it left aside).
  std::vector<Collider*> aside_;
  LayerMask stepDynamicLayers_;  // dynamicLayers() as the last step's sync found them
  std::vector<Collider*> merged_;
  void leaveLayer(Collider& collider);
  const std::vector<Collider*>& collidersOn(LayerMask layers);
  /// How many registered colliders stand on these layers.
  std::size_t countOn(LayerMask layers) const {
    std::size_t n = 0;
    for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1)
      n += onLayer_[static_cast<std::size_t>(std::countr_zero(bits))].colliders.size();
    return n;
  }
  /// Calls `visit` with each registered collider on these layers, layer by layer.
  template <class F>
  void forEachOn(LayerMask layers, F&& visit) const {
    for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1)
      for (Collider* c : onLayer_[static_cast<std::size_t>(std::countr_zero(bits))].colliders) visit(*c);
  }
  std::uint32_t nextColliderId_ = 1;
  // Counts colliders leaving a layer's list (gone or moved to another layer) and changes to which
  // layers meet: a rider's kept neighbours are drawn up again after one.
  std::uint64_t layerListChanges_ = 1;
  std::uint64_t attachments_ = 0;  // colliders joined to a body: a side of a pair may hear anew
  // As of Transform::changeCount() `syncedChanges_`, every collider on `syncedLayers_` stands in
  // Box2D where its transform puts it.
  std::uint64_t syncedChanges_ = ~0ull;
  LayerMask syncedLayers_;
  void noteSynced(LayerMask layers);
  bool newContactsPending_ = false;
  bool massesDirty_ = false;  // some body's massDirty_ may be set
};

}  // namespace engine
