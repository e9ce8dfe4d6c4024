/*
 * Checks how a Rigidbody moves under forces, constraints, sleep and interpolation, and what
 * becomes of colliders when their body is removed or their parent changes. Each test builds a
 * small scene with the fixture's helpers, advances it with `steps(n)` for fixed steps or
 * `frames(n)` for whole frames, and compares the poses and velocities. The expected numbers rest
 * on a fixed step of 0.02 s, so changing that step breaks them.
 */
#include <ostream>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

using Bodies = PhysicsTest;

// A 1 x 1 box of mass 2, weightless, turned a quarter turn.
struct ForceCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*push)(Rigidbody&);
  // Counted from rest: a force of 100 for 0.02 s on mass 2 gives 100 * 0.02 / 2 = 1.
  Vec2 velocityAfterStep;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
};

class OneStepForce : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(OneStepForce, ChangesVelocityByForceTimesStepOverMass) {
  GameObject& o = box("crate", {0, 0}, {1, 1});
  o.transform().setRotation(90.0f);
  Rigidbody& rb = body(o);
  rb.setMass(2.0f);
  rb.setGravityScale(0.0f);
  // Keeps the quarter turn exact, so the body's own +x still points along the world's +y when the
  // force is applied.
  rb.setConstraints(RigidbodyConstraints::FreezeRotation);
  steps(1);
  GetParam().push(rb);
  steps(1);
  EXPECT_NEAR(rb.velocity().x, GetParam().velocityAfterStep.x, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, GetParam().velocityAfterStep.y, 1e-4f);
  // Were the force kept, three more steps would bring the velocity from 1 to 4.
  steps(3);
  EXPECT_NEAR(rb.velocity().y, GetParam().velocityAfterStep.y, 1e-4f) << "a force acts for one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, OneStepForce,
    ::testing::Values(
        ForceCase{"World", [](Rigidbody& rb) { rb.addForce({0, 100}); }, {0, 1}},
        ForceCase{"BodySpace", [](Rigidbody& rb) { rb.addRelativeForce({100, 0}); }, {0, 1}},  // +x turned to +y
        ForceCase{"TwoForcesAddUp", [](Rigidbody& rb) { rb.addForce({0, 100}); rb.addForce({50, 0}); }, {0.5f, 1}},
        ForceCase{"Impulse", [](Rigidbody& rb) { rb.addForce({0, 4}, ForceMode::Impulse); }, {0, 2}},
        ForceCase{"KinematicAndBackDropsIt",
                  [](Rigidbody& rb) {
                    // Turning kinematic throws away the force waiting for the next step, and
                    // turning back does not restore it.
                    rb.addForce({0, 100});
                    rb.setKinematic(true);
                    rb.setKinematic(false);
                  },
                  {0, 0}},
        ForceCase{"ForceAfterTheSwitchActs",
                  [](Rigidbody& rb) {
                    // Only the later 100 may count: with this 300 kept as well, the velocity would
                    // be 400 * 0.02 / 2 = 4.
                    rb.addForce({0, 300});
                    rb.setKinematic(true);
                    rb.setKinematic(false);
                    rb.addForce({0, 100});
                  },
                  {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ImpulseActsAtOnceAndTorqueUsesTheShapesInertia) {
  Rigidbody& rb = body(box("crate", {0, 0}, {1, 1}));
  rb.setMass(2.0f);
  rb.setGravityScale(0.0f);
  rb.addForce({4, 0}, ForceMode::Impulse);
  // Read before any step: an impulse changes the velocity within the call, by 4 / 2 = 2.
  EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);
  steps(1);
  EXPECT_NEAR(rb.inertia(), 2.0f * (1.0f + 1.0f) / 12.0f, 1e-4f) << "a solid box of mass 2";
  rb.addTorque(10.0f);
  steps(1);
  // The inertia is 1/3, so 10 * 0.02 / (1/3) = 0.6 radians a second, about 34.4 degrees, the unit
  // `angularVelocity` uses.
  EXPECT_NEAR(rb.angularVelocity(), 10.0f * 0.02f / rb.inertia() * kRadToDeg, 0.05f);
}

TEST_F(Bodies, FreezingYHoldsTheHeightUntilRemoved) {
  Rigidbody& rb = body(ball("runner", {0, 5}, 0.3f));
  steps(10);
  rb.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Hands the falling speed back on purpose: the freeze itself has to cancel it.
  rb.setVelocity({3, rb.velocity().y});
  float held = rb.position().y;
  steps(10);
  EXPECT_NEAR(rb.position().y, held, 1e-5f);
  EXPECT_NEAR(rb.transform().position().y, held, 1e-5f);
  // 3 * 0.02 * 10 steps = 0.6.
  EXPECT_NEAR(rb.position().x, 0.6f, 1e-3f) << "the other axis moves on";
  EXPECT_FLOAT_EQ(rb.velocity().y, 0.0f);

  rb.setConstraints(rb.constraints() & ~RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(rb.constraints(), RigidbodyConstraints::FreezeRotation) << "the other constraint stays";
  steps(10);
  EXPECT_LT(rb.position().y, held - 0.1f);
}

TEST_F(Bodies, RemovingTheBodyLeavesItsCollidersStatic) {
  box("ground", {0, -0.5f}, {10, 1});
  GameObject& crate = box("crate", {0, 3}, {1, 1});
  Rigidbody& rb = body(crate);
  steps(10);
  engine.destroy(rb);
  // Lets the removal take effect before the resting height is read.
  steps(1);
  float y = crate.transform().position().y;
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  GameObject& dropped = ball("dropped", {0, y + 2}, 0.25f);
  body(dropped);
  steps(60);
  EXPECT_FLOAT_EQ(crate.transform().position().y, y) << "no longer falls";
  // The crate's half height plus the ball's radius.
  EXPECT_NEAR(dropped.transform().position().y, y + 0.5f + 0.25f, 0.05f) << "and still holds what lands on it";
}

// Which body a collider belongs to is looked for again only when some object changes parent:
// the move of a collider's parent under a body, or back out, must still carry the collider along.
TEST_F(Bodies, AColliderFollowsItsParentUnderABodyAndBackOut) {
  GameObject& crate = box("crate", {0, 3}, {1, 1});
  Rigidbody& rb = body(crate);
  rb.setGravityScale(0);
  GameObject& holder = object("holder");
  // Starts under a holder that has no body, so the collider is static at first.
  GameObject& part = box("part", {5, 3}, {1, 1}, 0, &holder);
  Collider& collider = *part.getComponent<BoxCollider>();
  steps(2);
  ASSERT_EQ(collider.attachedRigidbody(), nullptr);

  holder.setParent(&crate);
  steps(1);
  EXPECT_EQ(collider.attachedRigidbody(), &rb);
  rb.setVelocity({2, 0});
  steps(5);
  // 2 * 0.02 * 5 steps = 0.2 beyond the starting 5.
  EXPECT_NEAR(collider.bounds().center().x, 5.2f, 1e-3f) << "rides with the body";

  holder.setParent(nullptr);
  steps(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  // The crate keeps its speed and moves on, so a collider still tied to it would drift by another
  // 0.2.
  steps(5);
  EXPECT_NEAR(collider.bounds().center().x, 5.2f, 1e-3f) << "left where it was";
}

/// Writes the transform's x next to the body's x, in fixed steps and in frame updates.
class PoseProbe : public Behaviour {
 public:
  std::vector<std::pair<float, float>> fixed, frame;  // (transform x, body x)

 protected:
  // Fixed steps must see the body's real pose, whatever blended pose the last frame showed.
  void fixedUpdate() override { fixed.emplace_back(transform().position().x, rb().position().x); }
  void update() override { frame.emplace_back(transform().position().x, rb().position().x); }

 private:
  Rigidbody& rb() { return *gameObject().getComponent<Rigidbody>(); }
};

TEST_F(Bodies, InterpolatedBodyBlendsBetweenStepsButFixedStepsSeeTheRealPose) {
  GameObject& o = ball("runner", {0, 0}, 0.3f);
  Rigidbody& rb = body(o);
  rb.setGravityScale(0.0f);
  rb.setVelocity({10, 0});  // 0.2 a step
  rb.setInterpolation(RigidbodyInterpolation::Interpolate);
  PoseProbe& probe = o.addComponent<PoseProbe>();
  // Half a second: 30 frames over about 25 steps, so many frames fall between two steps.
  frames(30);  // 60 Hz frames over 50 Hz steps

  for (auto [shown, real] : probe.fixed) EXPECT_FLOAT_EQ(shown, real);
  int between = 0;
  for (auto [shown, real] : probe.frame) {
    // Blending goes from the previous step's pose to the latest one, so what is shown may lag but
    // never lead.
    EXPECT_LE(shown, real + 1e-5f);
    EXPECT_GE(shown, real - 0.2f - 1e-5f) << "at most one step behind";
    if (shown < real - 1e-3f) ++between;
  }
  EXPECT_GT(between, 10) << "frames between steps show a blended pose";

  // The write must move the body itself, and not be overwritten by the next blended pose.
  o.transform().setPosition({100, 0});  // game code teleports the body
  frames(3);
  EXPECT_GT(rb.position().x, 100.0f);
  // Three frames are 0.05 s, about 0.5 of travel at speed 10; blending from the old place would
  // show far less than 100.
  EXPECT_LT(rb.position().x, 101.0f);
}

TEST_F(Bodies, SleepStopsABodyUntilItIsWoken) {
  Rigidbody& rb = body(ball("runner", {0, 5}, 0.3f));
  steps(5);
  rb.sleep();
  EXPECT_TRUE(rb.isSleeping());
  steps(10);
  EXPECT_FLOAT_EQ(rb.velocity().y, 0.0f);
  // Taken while asleep, so it serves both checks: no movement before waking, falling after it.
  float y = rb.position().y;
  steps(5);
  EXPECT_FLOAT_EQ(rb.position().y, y);
  rb.wakeUp();
  steps(5);
  EXPECT_LT(rb.position().y, y);
}

}  // namespace
