#include <functional>

#include <ostream>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

class Contacts : public PhysicsTest {
 protected:
  // A trigger zone with two balls resting in it.
  GameObject& zoneHoldingTwoBalls() {
    GameObject& zone = box("zone", {0, 0}, {4, 4});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    for (const char* name : {"a", "b"}) body(ball(name, {0, 0}, 0.25f)).setGravityScale(0);
    return zone;
  }

  // `heard`'s first stay report gives the zone a new listener named "late".
  void addLateListenerOnFirstStay(ContactLog& heard, GameObject& zone, bool& added) {
    heard.hook = [this, &zone, &added](const std::string& event, Collider&) {
      if (event != "stay" || added) return;
      added = true;
      zone.addComponent<ContactLog>(log, "late");
    };
  }
};

std::vector<std::string> without(const std::vector<std::string>& log, const std::string& entry) {
  std::vector<std::string> out;
  for (auto& e : log)
    if (e != entry) out.push_back(e);
  return out;
}

TEST_F(Contacts, TriggerReportsEnterThenStaysThenExitOnBothSides) {
  GameObject& zone = box("zone", {0, 0}, {2, 2});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  listen(zone);
  GameObject& b = ball("ball", {-2, 0}, 0.25f);
  Rigidbody& rb = body(b);
  rb.setGravityScale(0);
  rb.setVelocity({5, 0});
  listen(b);
  steps(60);  // crosses the zone in about 0.5 s

  auto zoneSide = without(without(log, "ball:stay:zone"), "zone:stay:ball");
  EXPECT_EQ(zoneSide, (std::vector<std::string>{"zone:enter:ball", "ball:enter:zone", "zone:exit:ball", "ball:exit:zone"}))
      << "stays aside, each side hears one enter and one exit";
  int stays = count("zone:stay:ball");
  EXPECT_GE(stays, 18);
  EXPECT_EQ(stays, count("ball:stay:zone"));
  auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
  auto lastStay = std::find(log.rbegin(), log.rend(), "zone:stay:ball").base() - 1 - log.begin();
  EXPECT_LT(at("zone:enter:ball"), at("zone:stay:ball"));
  EXPECT_LT(lastStay, at("zone:exit:ball"));
}

// The zone goes while the ball sits in it: the ball hears exactly one exit, then silence.
struct Leaving {
  const char* name;
  std::function<void(Engine&, GameObject& zone)> leave;
  bool zoneHearsExit;  // its own behaviours still run

  friend void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }
};

class ZoneLeaves : public PhysicsTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ZoneLeaves, TheOtherSideHearsOneExit) {
  GameObject& zone = box("zone", {0, 0}, {2, 2});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  listen(zone);
  GameObject& b = ball("ball", {0, 0}, 0.25f);
  body(b).setGravityScale(0);
  listen(b);
  steps(3);
  ASSERT_TRUE(heard("ball:enter:zone"));
  log.clear();

  GetParam().leave(engine, zone);
  steps(5);
  EXPECT_EQ(count("ball:exit:zone"), 1);
  auto exit = std::find(log.begin(), log.end(), "ball:exit:zone");
  EXPECT_EQ(std::count(exit, log.end(), "ball:stay:zone"), 0) << "silence after the exit";
  EXPECT_EQ(count("zone:exit:ball"), GetParam().zoneHearsExit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ZoneLeaves,
    ::testing::Values(
        Leaving{"DestroyObject", [](Engine& e, GameObject& z) { e.destroy(z); }, false},
        Leaving{"DestroyCollider", [](Engine& e, GameObject& z) { e.destroy(*z.getComponent<BoxCollider>()); }, true},
        Leaving{"DisableCollider", [](Engine&, GameObject& z) { z.getComponent<BoxCollider>()->setEnabled(false); }, true},
        Leaving{"DeactivateObject", [](Engine&, GameObject& z) { z.setActive(false); }, false},
        Leaving{"BecomeSolid", [](Engine&, GameObject& z) { z.getComponent<BoxCollider>()->setTrigger(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, DisablingAColliderReportsItsExitsAtOnce) {
  GameObject& zone = box("zone", {0, 0}, {2, 2});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  GameObject& b = ball("ball", {0, 0}, 0.25f);
  body(b).setGravityScale(0);
  listen(b);
  steps(2);
  zone.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_TRUE(heard("ball:exit:zone")) << "within the call, not at the next step";
}

// Triggers riding with the camera have no dynamic body; they must still see the static pieces
// they pass over, but not the other pieces of their own tree.
struct Rider {
  const char* name;
  bool kinematicBody;

  friend void PrintTo(const Rider& c, std::ostream* os) { *os << c.name; }
};

class RidingTrigger : public PhysicsTest, public ::testing::WithParamInterface<Rider> {};

TEST_P(RidingTrigger, ReportsTheStaticPiecesItSweeps) {
  GameObject& camera = object("camera");
  GameObject& sweeper = box("sweeper", {-5, 0}, {1, 1}, 0, &camera);
  sweeper.getComponent<BoxCollider>()->setTrigger(true);
  box("spawner", {-5, 0.5f}, {1, 1}, 0, &camera);  // rides along, overlapping the sweeper
  if (GetParam().kinematicBody) body(sweeper, BodyType::Kinematic);
  listen(sweeper);
  GameObject& piece = box("piece", {0, 0}, {1, 1});
  box("stream", {0, 0}, {1, 1}, 15, &piece).getComponent<BoxCollider>()->setTrigger(true);
  listen(piece);

  for (int i = 0; i < 50; ++i) {
    camera.transform().translate({0.2f, 0});
    steps(1);
  }
  for (const char* e : {"sweeper:enter:piece", "sweeper:exit:piece", "sweeper:enter:stream", "sweeper:exit:stream",
                        "piece:enter:sweeper", "piece:exit:sweeper"})
    EXPECT_EQ(count(e), 1) << e;
  EXPECT_LT(std::find(log.begin(), log.end(), "sweeper:enter:piece"), std::find(log.begin(), log.end(), "sweeper:exit:piece"));
  EXPECT_EQ(countPrefix("piece:enter:stream") + countPrefix("sweeper:enter:spawner"), 0)
      << "triggers without a dynamic body do not report their own tree";
}

INSTANTIATE_TEST_SUITE_P(Physics, RidingTrigger,
                         ::testing::Values(Rider{"Bodiless", false}, Rider{"Kinematic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rider looks for what it sweeps among the few colliders on the layers it meets, or through
// Box2D's tree when those layers are crowded: both ways must find exactly what Box2D would.
struct Search {
  const char* name;
  int crowd;  // colliders far away on a met layer

  friend void PrintTo(const Search& c, std::ostream* os) { *os << c.name; }
};

class RiderSearch : public PhysicsTest, public ::testing::WithParamInterface<Search> {};

TEST_P(RiderSearch, FindsWhatBox2DCountsAsOverlapping) {
  for (int i = 0; i < GetParam().crowd; ++i) box("far " + std::to_string(i), {static_cast<float>(i), 100.0f}, {0.5f, 0.5f});
  GameObject& camera = object("camera");
  GameObject& sweeper = box("sweeper", {-3, 0}, {1, 1}, 0, &camera);
  sweeper.getComponent<BoxCollider>()->setTrigger(true);
  listen(sweeper);
  box("square", {0, 0}, {1, 1});
  box("turned", {2, 0.9f}, {1, 1}).transform().setRotation(45.0f);  // its lowest corner dips into the band
  ball("round", {4, -0.7f}, 0.3f);
  box("skin", {6, 1.004f}, {1, 1});    // the polygons' skins touch across a hair of a gap
  box("clear", {8, 1.03f}, {1, 1});    // a gap wider than both skins
  box("wedged", {10, 0.2f}, {0.2f, 0.2f});
  ball("corner", {13.68f, 0.68f}, 0.2f);  // by the sweeper's last corner: the boxes meet, the shapes do not

  for (int i = 0; i < 80; ++i) {
    camera.transform().translate({0.2f, 0});
    steps(1);
  }
  for (const char* piece : {"square", "turned", "round", "skin", "wedged"}) {
    EXPECT_EQ(count(std::string("sweeper:enter:") + piece), 1) << piece;
    EXPECT_EQ(count(std::string("sweeper:exit:") + piece), 1) << piece;
  }
  for (const char* untouched : {"clear", "corner", "far"})
    EXPECT_EQ(countPrefix(std::string("sweeper:enter:") + untouched), 0) << untouched;
}

INSTANTIATE_TEST_SUITE_P(Physics, RiderSearch,
                         ::testing::Values(Search{"FewCandidates", 0}, Search{"CrowdedLayers", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rider keeps the pieces near it from step to step; a piece brought near while it rides, or
// while it halts for a step, is still met, and so is one made after a piece went.
TEST_F(Contacts, ARiderMeetsPiecesBroughtNearItWhileItRidesOrHalts) {
  GameObject& camera = object("camera");
  GameObject& rider = box("rider", {0, 0}, {1, 1}, 0, &camera);
  rider.getComponent<BoxCollider>()->setTrigger(true);
  listen(rider);
  GameObject& brought = box("brought", {0, 50}, {0.5f, 0.5f});
  GameObject& late = box("late", {0, -50}, {0.5f, 0.5f});
  GameObject& gone = box("gone", {3, 40}, {0.5f, 0.5f});
  auto ride = [&](int moves) {
    for (int i = 0; i < moves; ++i) {
      camera.transform().translate({0.2f, 0});
      steps(1);
    }
  };
  ride(5);  // the rider at 1
  brought.transform().setPosition({2, 0});  // just ahead, where it keeps its neighbours
  ride(3);  // at 1.6: touching since 1.4
  EXPECT_EQ(count("rider:enter:brought"), 1);
  ride(2);
  late.transform().setPosition({3.5f, 0});
  steps(1);  // halting at 2, while another piece is brought just ahead
  ride(5);  // at 3: touching since 2.8
  EXPECT_EQ(count("rider:enter:late"), 1);
  ride(5);
  engine.destroy(gone);
  box("made", {7, 0}, {0.5f, 0.5f});
  ride(20);
  for (const char* piece : {"brought", "late", "made"}) EXPECT_EQ(count(std::string("rider:exit:") + piece), 1) << piece;
  EXPECT_EQ(count("rider:enter:made"), 1);
}

// A round rider holding a piece whole is sure of the overlap without Box2D's distance test; one
// whose box meets a piece's box by a corner still asks it, whether the piece stands still or has
// a dynamic body.
TEST_F(Contacts, ARoundRiderFindsThePiecesItHoldsOrTouchesAndNotThoseByItsCorners) {
  GameObject& camera = object("camera");
  GameObject& disc = ball("disc", {0, 0}, 1.5f, 0, &camera);
  disc.getComponent<CircleCollider>()->setTrigger(true);
  listen(disc);
  box("held", {0.5f, 0}, {0.4f, 0.4f});
  box("touched", {0, 1.55f}, {0.2f, 0.2f});  // its lower side dips 0.05 into the disc
  box("cornered", {1.25f, 1.25f}, {0.2f, 0.2f});
  box("spanned", {0, -0.2f}, {5.0f, 0.5f});  // wider than the disc, under its centre
  for (auto [name, at] : {std::pair{"rolling held", Vec2{-0.5f, 0}}, std::pair{"rolling cornered", Vec2{-1.2f, -1.2f}}}) {
    GameObject& b = ball(name, at, 0.12f);
    body(b).setGravityScale(0);
  }
  for (int i = 0; i < 6; ++i) {  // trembling in place: it rides, and stands aside
    camera.transform().setPosition({i % 2 ? 0.001f : 0.0f, 0});
    steps(1);
  }
  for (const char* piece : {"held", "touched", "spanned", "rolling held"}) EXPECT_EQ(count(std::string("disc:enter:") + piece), 1) << piece;
  EXPECT_EQ(countPrefix("disc:enter:cornered"), 0);
  EXPECT_EQ(countPrefix("disc:enter:rolling cornered"), 0);
}

// A static collider that nothing of Box2D's own can touch is left where Box2D had it by the step;
// whatever comes to need it must still find it where its transform puts it.
TEST_F(Contacts, AStaticColliderLeftAsideIsFoundWhereItNowStands) {
  Physics::ignoreLayerCollision(3, 0, true);  // layer 3 meets itself and layer 4 only
  for (int other = 5; other < Physics::kLayerCount; ++other) Physics::ignoreLayerCollision(3, other, true);
  Physics::ignoreLayerCollision(3, 1, true);
  Physics::ignoreLayerCollision(3, 2, true);
  GameObject& camera = object("camera");
  GameObject& rider = box("rider", {0, 0}, {1, 1}, 3, &camera);
  rider.getComponent<BoxCollider>()->setTrigger(true);
  rider.getComponent<BoxCollider>()->setOffset({1.0f, 0.0f});  // its box stands right of its pivot
  listen(rider);
  box("left piece", {-11, 0}, {0.5f, 0.5f}, 3);
  steps(1);
  camera.transform().translate({10, 0});
  steps(1);

  EXPECT_TRUE(physics.linecast({11, 5}, {11, -5}, LayerMask::of(3))) << "a query places what it can see";
  EXPECT_FALSE(physics.linecast({1, 5}, {1, -5}, LayerMask::of(3)));

  camera.transform().setLocalScale({-1, 1});  // mirrored: the box now stands left of the pivot
  camera.transform().setPosition({-10, 0});   // over the left piece
  steps(1);
  EXPECT_EQ(count("rider:enter:left piece"), 1) << "a mirrored shape reaches the search";

  GameObject& ball = this->ball("ball", {-11, 3}, 0.25f, 4);
  Rigidbody& rb = body(ball);
  rb.setGravityScale(0);
  listen(ball);
  camera.transform().setPosition({-10, 3});  // the rider moves onto the ball
  steps(1);
  EXPECT_EQ(count("rider:enter:ball"), 1) << "a dynamic body on a layer it meets brings it back into Box2D";
  EXPECT_EQ(count("ball:enter:rider"), 1);
}

// A static trigger riding with its parent, and a kinematic body carried by it (the character's
// magnet), are left out of Box2D while they move: their overlaps with dynamic bodies are judged
// where they stand at each step (not where Box2D last had them), and go on without a break when a
// query, or a halt, puts them back.
TEST_F(Contacts, RidingTriggersMeetDynamicBodiesWhereTheyStandThroughQueriesAndHalts) {
  GameObject& camera = object("camera");
  GameObject& rider = box("rider", {-3, 0}, {1, 1}, 0, &camera);
  GameObject& carried = box("carried", {-3, 0}, {1, 1}, 0, &camera);
  Rigidbody& carriedBody = body(carried, BodyType::Kinematic);
  for (GameObject* o : {&rider, &carried}) {
    o->getComponent<BoxCollider>()->setTrigger(true);
    listen(*o);
  }
  for (auto [name, x] : {std::pair{"ball", 0.0f}, std::pair{"left behind", -3.0f}}) {
    GameObject& b = ball(name, {x, 0}, 0.25f);
    body(b).setGravityScale(0);
    listen(b);
  }
  steps(1);
  auto ride = [&](int moves) {
    for (int i = 0; i < moves; ++i) {
      camera.transform().translate({0.2f, 0});
      steps(1);
    }
  };
  ride(14);  // the riders' centres at -0.2: touching the ball since -0.6
  EXPECT_NEAR(carriedBody.position().x, -0.2f, 1e-4f) << "a body tells where it was carried";
  steps(3);  // holding still: back in Box2D
  ride(2);
  EXPECT_TRUE(physics.linecast({0.2f, 5}, {0.2f, -5}, LayerMask::of(0)));  // places the riders
  ride(14);
  for (std::string r : {"rider", "carried"}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(count("left behind:enter:" + r), 1);
    EXPECT_EQ(count("left behind:exit:" + r), 1) << "it left where Box2D had it";
    EXPECT_EQ(count(r + ":stay:left behind"), 3);
    EXPECT_EQ(count(r + ":enter:ball"), 1);
    EXPECT_EQ(count("ball:enter:" + r), 1);
    EXPECT_EQ(count(r + ":stay:ball"), 9) << "from -0.6 to 0.6, three steps held";
    EXPECT_EQ(count(r + ":exit:ball"), 1);
    EXPECT_EQ(count("ball:exit:" + r), 1);
  }
}

// Overlaps without a dynamic body are kept from step to step and looked for again only around
// what changed; a trigger that stands still must still hear a piece that moved into it, a layer
// switched off, and a piece that joined its own tree.
TEST_F(Contacts, AStillTriggerHearsPiecesThatMoveInChangeLayerOrJoinItsTree) {
  GameObject& zone = box("zone", {0, 0}, {2, 2}, 3);
  zone.getComponent<BoxCollider>()->setTrigger(true);
  listen(zone);
  GameObject& piece = box("piece", {5, 0}, {1, 1}, 4);
  steps(2);
  EXPECT_TRUE(log.empty());

  piece.transform().setPosition({0.5f, 0});
  steps(3);
  EXPECT_EQ(count("zone:enter:piece"), 1);
  EXPECT_EQ(count("zone:stay:piece"), 2) << "a kept overlap stays, step after step";

  Physics::ignoreLayerCollision(3, 4);
  steps(1);
  EXPECT_EQ(count("zone:exit:piece"), 1);
  Physics::ignoreLayerCollision(3, 4, false);
  steps(1);
  EXPECT_EQ(count("zone:enter:piece"), 2);

  piece.setParent(&zone);  // the world pose is kept: only the tree changed
  steps(1);
  EXPECT_EQ(count("zone:exit:piece"), 2);
  piece.setParent(nullptr);
  steps(1);
  EXPECT_EQ(count("zone:enter:piece"), 3);
}

TEST_F(Contacts, AKinematicTriggerMovingByItsOwnSpeedSweepsTheStaticPieces) {
  GameObject& sweeper = box("sweeper", {-3, 0}, {1, 1});
  sweeper.getComponent<BoxCollider>()->setTrigger(true);
  body(sweeper, BodyType::Kinematic).setVelocity({10, 0});  // 0.2 a step
  listen(sweeper);
  box("piece", {0, 0}, {1, 1});
  steps(40);
  EXPECT_EQ(count("sweeper:enter:piece"), 1);
  EXPECT_EQ(count("sweeper:exit:piece"), 1);
  EXPECT_EQ(count("sweeper:stay:piece"), 10) << "edges touching to edges touching, 0.2 a step";
}

TEST_F(Contacts, ChildCollidersReportToTheirBodysObject) {
  openScene([&] {
    box("ground", {0, -0.5f}, {10, 1});
    GameObject& zone = box("zone", {0, 0.8f}, {1, 1});
    zone.getComponent<BoxCollider>()->setTrigger(true);
    GameObject& runner = make("runner");
    runner.transform().setPosition({0, 1.5f});
    body(runner);
    listen(runner);
    listen(ball("feet", {0, 1.0f}, 0.25f, 0, &runner));
  });
  steps(40);
  EXPECT_TRUE(heard("feet:hit:ground"));
  EXPECT_TRUE(heard("runner:hit:ground")) << "the body's object hears for its child collider";
  EXPECT_TRUE(heard("runner:enter:zone"));
  EXPECT_TRUE(heard("feet:enter:zone"));

  GameObject* runner = engine.find("runner");
  const Collision& c = runner->getComponent<ContactLog>()->lastCollision;
  EXPECT_EQ(c.gameObject().name(), "ground");
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.ownRigidbody, runner->getComponent<Rigidbody>());
  EXPECT_EQ(&c.ownCollider->gameObject(), engine.find("feet"));
  EXPECT_NEAR(c.normal.x, 0.0f, 1e-3f);
  EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
  EXPECT_GT(c.relativeVelocity.y, 1.0f) << "the ground rises toward the falling runner";
}

// The behaviours that hear an object's reports are kept from step to step: one added to or
// removed from an object that stands still must be heard from the next step on, whether the
// object hears for its own collider or as the body of a child's.
struct LateListener {
  const char* name;
  const char* hearer;  // the object that gets the listener
  const char* heard;   // what it hears each step
  bool runnerMoves = false;  // its pose changes every step, its components do not
  friend void PrintTo(const LateListener& c, std::ostream* os) { *os << c.name; }
};

class ReceiversChange : public PhysicsTest, public ::testing::WithParamInterface<LateListener> {};

TEST_P(ReceiversChange, FromTheNextStepOn) {
  GameObject& zone = box("zone", {0, 0}, {4, 4});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  GameObject& runner = object("runner");
  Rigidbody& rb = body(runner, BodyType::Kinematic);  // stands still: its object never moves
  ball("feet", {0, 0}, 0.25f, 0, &runner);
  GameObject& hearer = *engine.find(GetParam().hearer);
  ContactLog& first = listen(hearer);
  auto step = [&](int n) {
    for (int i = 0; i < n; ++i) {
      if (GetParam().runnerMoves) runner.transform().translate({0.01f, 0});
      steps(1);
    }
  };
  step(2);
  ASSERT_EQ(count(GetParam().heard), 1);
  if (!GetParam().runnerMoves) {
    ASSERT_EQ(rb.position(), (Vec2{0, 0}));
  }

  const std::string late = "late" + std::string(GetParam().heard).substr(std::string(GetParam().hearer).size());
  hearer.addComponent<ContactLog>(log, "late");
  step(1);
  EXPECT_EQ(count(GetParam().heard), 2);
  EXPECT_EQ(count(late), 1) << "an added behaviour hears at the next step";

  engine.destroy(first);
  step(1);
  log.clear();
  step(2);
  EXPECT_EQ(count(GetParam().heard), 0) << "a removed behaviour hears no more";
  EXPECT_EQ(count(late), 2);
}

INSTANTIATE_TEST_SUITE_P(Physics, ReceiversChange,
                         ::testing::Values(LateListener{"OwnCollider", "zone", "zone:stay:feet"},
                                           LateListener{"BodyOfAChild", "runner", "runner:stay:zone"},
                                           LateListener{"MovingBodyOfAChild", "runner", "runner:stay:zone", true},
                                           LateListener{"MovingOwnCollider", "feet", "feet:stay:zone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Hears trigger enters only: its object's stays are heard by no one.
class EnterCounter : public Behaviour {
 public:
  explicit EnterCounter(int& enters) : enters_(enters) {}

 protected:
  void onTriggerEnter(Collider&) override { ++enters_; }

 private:
  int& enters_;
};

// Stays nobody hears are passed over; a listener that joins either side, on the collider's own
// object or on its body's, hears them from the next step.
TEST_F(Contacts, AStayNobodyHeardIsHeardOnceAListenerJoins) {
  struct Case {
    const char* hearer;
    const char* heard;
  };
  for (const Case& c : {Case{"zone", "zone:stay:feet"}, Case{"runner", "runner:stay:zone"},
                        Case{"feet", "feet:stay:zone"}}) {
    SCOPED_TRACE(c.hearer);
    int enters = 0;
    openScene([&] {
      GameObject& zone = box("zone", {0, 0}, {4, 4});
      zone.getComponent<BoxCollider>()->setTrigger(true);
      GameObject& runner = make("runner");
      body(runner, BodyType::Dynamic).setGravityScale(0);
      GameObject& feet = ball("feet", {0, 0}, 0.25f, 0, &runner);
      for (GameObject* o : {&zone, &runner, &feet}) o->addComponent<EnterCounter>(enters);
    });
    log.clear();
    steps(3);
    ASSERT_EQ(enters, 3) << "the zone, the feet and the feet's body";
    listen(*engine.find(c.hearer));
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{c.heard});
  }
}

// A collider that comes under a body whose object listens is heard from that step on, though
// nobody could hear its stays before.
TEST_F(Contacts, AStayNobodyHeardIsHeardOnceItsColliderJoinsABodyThatListens) {
  GameObject& holder = make("holder");
  GameObject& zone = box("zone", {0, 0}, {4, 4}, 0, &holder);
  zone.getComponent<BoxCollider>()->setTrigger(true);
  body(ball("ball", {0, 0}, 0.25f)).setGravityScale(0);
  listen(holder);
  steps(3);
  EXPECT_TRUE(log.empty()) << "a static collider reports to its own object only";
  body(holder, BodyType::Kinematic);
  steps(2);
  EXPECT_EQ(count("holder:stay:ball"), 2);
}

// A heard stay may end other pairs whose stays nobody hears, before their turn comes.
TEST_F(Contacts, AStayThatEndsOtherPairsLeavesThemSilent) {
  GameObject& zone = zoneHoldingTwoBalls();
  ContactLog& zoneLog = listen(zone);
  steps(2);
  log.clear();
  bool armed = true;
  zoneLog.hook = [&](const std::string& event, Collider& other) {
    if (event != "stay" || !armed) return;
    armed = false;
    engine.destroy(*engine.find("b"));
    other.setEnabled(false);
  };
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:stay:a", "zone:exit:a", "zone:stay:b", "zone:exit:b"}))
      << "a ends at once; b, on its way out, still stays until it is removed at the frame's end";
  log.clear();
  steps(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(physics.touchingPairs(), 0u);
}

// Within one step an object's reports all go to the behaviours it had at its first report.
TEST_F(Contacts, ABehaviourAddedDuringAStepHearsFromTheNext) {
  GameObject& zone = zoneHoldingTwoBalls();
  steps(1);
  bool added = false;
  addLateListenerOnFirstStay(listen(zone), zone, added);
  steps(1);
  EXPECT_EQ(countPrefix("zone:stay:"), 2);
  EXPECT_EQ(countPrefix("late:"), 0) << "added after the zone's first report of the step";
  steps(1);
  EXPECT_EQ(countPrefix("late:stay:"), 2);
}

// An object none of whose behaviours listens to stays is passed over, yet it keeps the
// behaviours it had at its first report of the step, like any other.
class Quiet : public Behaviour {};

TEST_F(Contacts, AnObjectNobodyListensOnStillKeepsItsBehavioursForTheStep) {
  GameObject& zone = zoneHoldingTwoBalls();
  zone.addComponent<Quiet>();
  steps(2);
  bool added = false;
  addLateListenerOnFirstStay(listen(*engine.find("a")), zone, added);
  steps(1);
  ASSERT_TRUE(added) << "the zone's pair with a is reported before its pair with b";
  EXPECT_EQ(countPrefix("late:"), 0) << "added after the zone's first report of the step";
  steps(1);
  EXPECT_EQ(countPrefix("late:stay:"), 2);
}

// Whether a class listens is learnt per class: one that leaves a callback alone must not silence
// a subclass that overrides it, nor the callbacks it does override; listeners hear in order.
class EnterOnly : public Behaviour {
 public:
  EnterOnly(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

 protected:
  void onTriggerEnter(Collider& other) override { log_.push_back(name_ + ":enter:" + other.gameObject().name()); }
  void note(const std::string& event, Collider& other) { log_.push_back(name_ + ":" + event + ":" + other.gameObject().name()); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class EnterAndStay : public EnterOnly {
 public:
  using EnterOnly::EnterOnly;

 protected:
  void onTriggerStay(Collider& other) override { note("stay", other); }
};

TEST_F(Contacts, EachClassHearsTheCallbacksItOverrides) {
  GameObject& zone = box("zone", {0, 0}, {2, 2});
  zone.getComponent<BoxCollider>()->setTrigger(true);
  zone.addComponent<EnterOnly>(log, "first");
  zone.addComponent<Quiet>();
  zone.addComponent<EnterAndStay>(log, "second");
  zone.addComponent<EnterOnly>(log, "third");
  GameObject& b = ball("ball", {-2, 0}, 0.25f);
  Rigidbody& rb = body(b);
  rb.setGravityScale(0);
  rb.setVelocity({5, 0});
  steps(3);
  GameObject& late = box("late", {3, 0}, {1, 1});  // further along the ball's way
  late.getComponent<BoxCollider>()->setTrigger(true);
  late.addComponent<EnterOnly>(log, "fourth");  // a new one of a class known to ignore stays
  steps(60);

  EXPECT_EQ(without(log, "second:stay:ball"),
            (std::vector<std::string>{"first:enter:ball", "second:enter:ball", "third:enter:ball", "fourth:enter:ball"}));
  EXPECT_GE(count("second:stay:ball"), 18) << "a subclass that overrides stays hears every one";
  auto firstStay = std::find(log.begin(), log.end(), "second:stay:ball");
  EXPECT_GT(firstStay - log.begin(), 2) << "stays come after the enters of the step";
}

TEST_F(Contacts, AKinematicTriggerStandingStillKeepsItsOverlapsUntilItMoves) {
  GameObject& sweeper = box("sweeper", {0, 0}, {1, 1});
  sweeper.getComponent<BoxCollider>()->setTrigger(true);
  Rigidbody& rb = body(sweeper, BodyType::Kinematic);
  listen(sweeper);
  GameObject& piece = box("piece", {0, 0}, {1, 1});
  steps(5);
  EXPECT_EQ(log, (std::vector<std::string>{"sweeper:enter:piece", "sweeper:stay:piece", "sweeper:stay:piece",
                                           "sweeper:stay:piece", "sweeper:stay:piece"}));
  log.clear();
  piece.transform().setPosition({5, 0});  // what moved tells by itself
  steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"sweeper:exit:piece"}));
  rb.setVelocity({25, 0});  // 0.5 a step: reaches the piece again
  steps(10);
  EXPECT_EQ(count("sweeper:enter:piece"), 1);
  EXPECT_EQ(count("sweeper:exit:piece"), 1) << "moving by its own speed, it sweeps past";
}

TEST_F(Contacts, ObjectsMayBeCreatedAndDestroyedInsideCallbacks) {
  openScene([&] {
    box("ground", {0, -0.5f}, {20, 1});
    GameObject& zone = box("zone", {3, 1}, {1, 4});
    zone.getComponent<BoxCollider>()->setTrigger(true);
  });
  int spawned = 0;
  std::function<void(Vec2)> drop = [&](Vec2 at) {
    GameObject& b = ball("drop" + std::to_string(spawned++), at, 0.25f);
    body(b).setVelocity({4, 0});
    ContactLog& l = listen(b);
    l.hook = [&, obj = &b](const std::string& event, Collider& other) {
      if (event == "hit" && obj->transform().position().x < 6) {
        engine.destroy(*obj);
        drop(obj->transform().position() + Vec2{0.5f, 1});  // a new body in the same callback
      }
      if (event == "enter") {
        engine.destroy(other.gameObject());  // the zone goes while it is being reported
        other.setEnabled(false);
      }
    };
  };
  drop({0, 1});
  steps(200);
  EXPECT_GE(spawned, 3);
  EXPECT_EQ(engine.find("zone"), nullptr);
  EXPECT_EQ(count("drop0:hit:ground"), 1);
  EXPECT_EQ(physics.bodyCount(), 1u) << "only the last drop remains";
}

}  // namespace

namespace {

TEST_F(Contacts, KinematicAndBackKeepsTouchingPairs) {
  box("ground", {0, -0.5f}, {10, 1});
  box("zone", {0, 0.5f}, {2, 2}).getComponent<BoxCollider>()->setTrigger(true);
  GameObject& b = ball("ball", {0, 0.5f}, 0.5f);
  Rigidbody& rb = body(b);
  listen(b);
  steps(10);
  log.clear();
  rb.setKinematic(true);  // the hurt reaction: drop pending forces, keep going
  rb.setKinematic(false);
  steps(3);
  EXPECT_EQ(log, (std::vector<std::string>(3, "ball:stay:zone"))) << "no exit and enter again";
  EXPECT_NEAR(rb.position().y, 0.5f, 0.02f) << "still standing on the ground";
}

}  // namespace
