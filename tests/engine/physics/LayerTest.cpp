/*
 * Checks that contacts end on the very next step once two layers stop colliding, and that layer
 * names, masks and the ignore matrix handle their edge cases. One scenario runs for each
 * SwitchCase: the ball settles, contacts are switched off, then on again. The fixture's log is
 * cleared before each switch, so what it holds afterwards comes from that switch alone.
 */
#include <functional>

#include <ostream>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

using namespace physics_test;

namespace {

constexpr int kBall = 1, kGround = 2, kZone = 3, kElsewhere = 4;

// A ball at rest on the ground inside a trigger zone; then its contacts are switched off.
struct SwitchCase {
  const char* name;
  std::function<void(GameObject& ball)> switchOff;
  // Need not undo all of switchOff: the matrix case restores only the zone pair, so the test
  // expects just the zone's enter afterwards.
  std::function<void(GameObject& ball)> switchOn;

  // GoogleTest finds this by argument lookup and prints the case name in failure messages.
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class LayerSwitch : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LayerSwitch, LetsBodiesThroughAndSilencesTriggersAtOnce) {
  box("ground", {0, -0.5f}, {10, 1}, kGround);
  box("zone", {0, 0.5f}, {2, 2}, kZone).getComponent<BoxCollider>()->setTrigger(true);
  GameObject& b = ball("ball", {0, 0.5f}, 0.5f, kBall);
  Rigidbody& rb = body(b);
  listen(b);
  steps(20);
  // The ground's top is at -0.5 + 1/2 = 0, so a ball of radius 0.5 rests with its centre at 0.5.
  ASSERT_NEAR(rb.position().y, 0.5f, 0.05f);
  ASSERT_TRUE(heard("ball:hit:ground"));
  ASSERT_TRUE(heard("ball:enter:zone"));

  log.clear();
  GetParam().switchOff(b);
  steps(1);
  // Comparing the whole log fixes the order too, and a stray "stay" would fail it.
  EXPECT_EQ(log, (std::vector<std::string>{"ball:unhit:ground", "ball:exit:zone"}));
  steps(20);
  EXPECT_LT(rb.position().y, 0.0f) << "the ball falls through the ground";
  EXPECT_EQ(log.size(), 2u) << "no reports pass between switched-off layers";

  // Switched on again: the zone, still overlapping the ball's path, reports an enter.
  b.transform().setPosition({0, 0.5f});
  // Drops the speed gained in the fall, so the ball starts again from rest.
  rb.setVelocity({});
  log.clear();
  GetParam().switchOn(b);
  steps(1);
  EXPECT_TRUE(heard("ball:enter:zone"));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LayerSwitch,
    ::testing::Values(
        SwitchCase{"Matrix",
                   [](GameObject&) {
                     Physics::ignoreLayerCollision(kBall, kGround);
                     Physics::ignoreLayerCollision(kZone, kBall);
                   },
                   [](GameObject&) { Physics::ignoreLayerCollision(kBall, kZone, false); }},
        SwitchCase{"ObjectLayer",
                   [](GameObject& b) {
                     // The matrix is set for the new layer first; the layer change alone then ends
                     // the contacts.
                     Physics::ignoreLayerCollision(kElsewhere, kGround);
                     Physics::ignoreLayerCollision(kElsewhere, kZone);
                     b.setLayer(kElsewhere);
                   },
                   [](GameObject& b) { b.setLayer(kBall); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsLayers, NamesAndMasks) {
  Physics::setLayerName(8, "ground");
  Physics::setLayerName(9, "2ndbase");
  EXPECT_EQ(Physics::layerNamed("ground"), 8);
  EXPECT_EQ(Physics::layerNamed("nothing"), -1);
  EXPECT_EQ(Physics::layerNamed(""), -1) << "unnamed layers are not found by the empty name";
  EXPECT_EQ(Physics::layerName(9), "2ndbase");
  EXPECT_EQ(Physics::layerName(40), "");
  EXPECT_EQ(LayerMask::named({"ground", "2ndbase", "nothing"}).bits, (1u << 8) | (1u << 9));
  EXPECT_TRUE(LayerMask::of(Physics::layerNamed("nothing")).empty()) << "an unknown layer gives no bits, not 1 << -1";

  EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 19));
  Physics::ignoreLayerCollision(0, 19);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(19, 0)) << "the matrix is symmetric";
  // This test runs without the fixture whose destructor resets the matrix, so it restores the pair
  // itself.
  Physics::ignoreLayerCollision(19, 0, false);
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(0, 19));
}

}  // namespace
