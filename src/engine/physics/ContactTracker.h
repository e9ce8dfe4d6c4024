#pragma once
// Which pairs of colliders touch, step after step, and the reports that follow from it.
//
// After each step the touching pairs are gathered afresh: Box2D's touching contacts (every pair
// with a dynamic body in it) plus the overlaps of triggers without a dynamic body, which Box2D
// does not look for (a trigger riding with the camera over static pieces). Those are kept from
// step to step and looked for again only around the colliders that changed (moved, were built,
// refiltered, turned trigger or solid, or ride a kinematic body). The sorted list is compared
// with the last one: pairs that are gone exit, new pairs enter, triggers that stay report a
// stay. Reports go out after the comparison, never while Box2D runs, so callbacks may change
// the world freely.
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/BehaviourList.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Physics;
class Collider;
class Rigidbody;
class GameObject;
class Behaviour;
struct Collision;

class ContactTracker final : public b2ContactListener {
 public:
  explicit ContactTracker(Physics& physics) : physics_(physics) {}

  /// Before a step, with the bodies where Box2D will judge its contacts: the overlaps of the static
  /// triggers the step left aside with the colliders of dynamic bodies on `dynamicLayers`.
  void meetBodiesAside(LayerMask dynamicLayers);
  /// After a step: finds the touching pairs and delivers exits, enters and stays.
  void update(b2World& world);
  /// The collider has left the world: its pairs end now and report their exits. `formerBody`
  /// is the body it belonged to, whose object hears as well.
  void colliderRemoved(Collider& collider, Rigidbody* formerBody);
  /// The scene is going: forget every pair without a report and stop any delivery under way.
  void forgetAll();
  /// The collider's shape, pose, filter or body changed: its overlaps with colliders without a
  /// dynamic body are looked for again after the next step.
  void staticChanged(Collider& collider);
  /// The collider's shape is gone: the overlaps kept for it go too.
  void forgetStatic(Collider& collider);
  std::size_t pairCount() const { return pairs_.size(); }

  void BeginContact(b2Contact* contact) override;

 private:
  struct Pair {
    std::uint64_t key = 0;  // lower collider id in the high half
    Collider* a = nullptr;  // the collider with the lower id
    Collider* b = nullptr;
    bool trigger = false;
    bool enteredA = false;  // a's side has heard the enter (and so will hear the exit)
    bool enteredB = false;
    Vec2 point{};
    Vec2 normal{};    // from a toward b
    Vec2 relative{};  // b's velocity minus a's at the point
    std::uint64_t unheardAt = 0;  // listenerEpoch() when its stays were last found unheard
  };
  /// A touching pair as found after a step, before it is compared with the last list.
  struct Found {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    b2Contact* contact;  // null for a trigger overlap found by the tracker itself
    bool trigger;
  };
  /// A report due after the comparison: the pair's key, and where it stood then.
  struct Due {
    std::uint64_t key;
    std::size_t index;
  };
  struct Begin {
    std::uint64_t key;
    Vec2 point, normal, relative;
  };
  enum class Phase { Enter, Stay, Exit };

  static std::uint64_t keyOf(const Collider& x, const Collider& y);
  void gatherContacts(b2World& world);
  void gatherTriggerOverlaps(b2World& world);
  struct StaticSearch;
  void findStaticOverlaps(b2World& world, Collider& collider);
  void keepNear(Collider& rider, LayerMask met, const b2AABB& box);
  void addPair(Collider& x, Collider& y, bool trigger, b2Contact* contact);
  void compare();
  void fillGeometry(Pair& pair, b2Contact* contact) const;
  Pair* find(const Due& due);

  void deliverEnter(const Due& due);
  void deliverStay(const Due& due);
  void deliverExit(const Pair& pair, const Collider* removed = nullptr, Rigidbody* formerBody = nullptr);
  void report(Phase phase, const Pair& pair, bool sideA, Rigidbody* ownBody);
  bool staysUnheard(const Pair& pair, bool known);
  std::uint64_t listenerEpoch() const;
  bool sideUnheard(Collider& self, bool known);
  bool unheard(const GameObject& object, BehaviourList& receivers, bool known);
  static bool hears(const GameObject& object);
  bool mayListen(Collider& self, Rigidbody* ownBody, ContactCallback callback);
  template <class F>
  void forEachReceiver(Collider& self, Rigidbody* ownBody, ContactCallback callback, F&& call);
  template <class F>
  void deliverToObject(GameObject& object, BehaviourList& receivers, ContactCallback callback, F& call);
  static void collectBehaviours(const GameObject& object, std::vector<Behaviour*>& out);

  Physics& physics_;
  /// An overlap of two colliders without a dynamic body, one of them a trigger.
  struct StaticPair {
    std::uint64_t key;
    Collider* a;  // the lower id
    Collider* b;
  };

  std::vector<Pair> pairs_;  // touching after the last step, sorted by key
  std::vector<StaticPair> staticPairs_;
  std::vector<StaticPair> asideBodyPairs_;  // found before this step, by meetBodiesAside()
  std::vector<Collider*> staticChanged_;  // each with its staticChanged_ flag set
  std::vector<Pair> next_;
  std::vector<Found> found_;
  std::vector<Pair> exited_;
  std::vector<Due> entered_;
  std::vector<Due> stayed_;
  std::vector<Begin> begins_;
  std::vector<Pair> exitsNow_;  // the reports being delivered
  std::vector<Due> entersNow_;
  std::vector<Due> staysNow_;
  // The behaviours of each object reported to during one update, as they stood at its first
  // report: behaviours added meanwhile hear from the next step. Each points at the list kept by
  // the collider or body it was first looked up for; nothing is freed during an update, and a
  // kept list is worked out again only for an object not yet listed, so the lists hold.
  struct Listed {
    const GameObject* object;
    BehaviourList* list;
  };
  BehaviourList& listedBehaviours(const GameObject& object, BehaviourList& receivers);
  std::vector<Listed> listed_;
  std::uint64_t update_ = 0;
  std::uint64_t epochAtUpdate_ = 0;  // listenerEpoch() as the update began  // counts updates, so that a kept list knows whether it is listed
  bool updating_ = false;
  unsigned erasures_ = 0;  // counts removals from pairs_: a Due's index holds while it is unchanged
  unsigned erasuresAtCompare_ = 0;
  bool aborted_ = false;
};

}  // namespace engine
