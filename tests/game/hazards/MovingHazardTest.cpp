// The moving hazards: air hazards thrown at the runner, obstacles that drop from the top of the
// view, bridge planks that give way, the pick-ups' drift and its stoppers, and the fans' pace.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "HazardFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "game/hazards/airhurtscript.h"
#include "game/hazards/animationscript.h"
#include "game/hazards/bridgeDetect.h"
#include "game/hazards/collisionDetect.h"
#include "game/hazards/fanscript.h"
#include "game/hazards/gravityscript.h"
#include "game/hazards/obsfallscript.h"
#include "game/hazards/sidemovement.h"
#include "game/hazards/stopmovementScript.h"
#include "game/state/playerinfo.h"

namespace hazards_test {
namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vec2;
using testing_support::ScopedScriptedRandom;

// Drives each moving hazard through its start and a counted number of 1/60 s frames, then reads
// its body, its sound or the presence of its script to see what it decided. Scripts take up their
// settings on the first frame they run, so the tests fill in fields, enabled flags and random
// draws before stepping. Many checks come in pairs, one just before and one just after a time
// limit. The sound-effects setting and the air hazards' deactivate flag are static: the
// constructor restores the first, and the test that sets the second clears it.
class MovingHazardTest : public HazardTest {
 protected:
  MovingHazardTest() {
    camera = &object("Main Camera");
    camera->addComponent<engine::Camera>();  // half-height 5: the view's top edge is y = 5
    playerinfo::data.efx = true;
  }

  // Passing soundOn imitates a spawner that has already switched the sound on; otherwise the
  // source starts disabled and the script decides.
  GameObject& airHazard(Vec2 at, bool soundOn = false) {
    GameObject& o = object("air");
    o.setTag("airhurt");
    o.transform().setPosition(at);
    o.addComponent<engine::CircleCollider>(0.4f);
    auto& body = o.addComponent<Rigidbody>();
    // Without gravity the vertical speed stays exactly zero, so the script's own velocity can be
    // compared directly.
    body.setGravityScale(0.0f);
    auto clip = std::make_shared<engine::AudioClip>("whoosh", std::vector<float>(441, 0.1f));
    o.addComponent<engine::AudioSource>(clip, 1.0f, true).setEnabled(soundOn);
    o.addComponent<airhurtscript>().torque = 10.0f;
    return o;
  }

  /// A hanging obstacle with a renderer, its rigid body kinematic.
  GameObject& hanger(Vec2 at) {
    GameObject& o = object("rock");
    o.transform().setPosition(at);
    o.addComponent<engine::SpriteRenderer>(engine::Shape::rect(1.0f, 1.0f));
    // A kinematic body ignores gravity, so the obstacle hangs until its script changes the body
    // type; the tests read that type to tell whether it was released.
    o.addComponent<Rigidbody>().setBodyType(engine::BodyType::Kinematic);
    o.addComponent<obsfallscript>();
    return o;
  }

  /// A plank whose gravityscript is already switched on (as a plank trigger would).
  GameObject& plank(bool goDown, bool enabled = true) {
    GameObject& o = object("plank");
    o.addComponent<engine::BoxCollider>(Vec2{0.6f, 0.16f});
    o.addComponent<Rigidbody>().setBodyType(engine::BodyType::Kinematic);
    auto& give = o.addComponent<gravityscript>();
    give.goDown = goDown;
    // Set before the first frame, so a plank made with enabled = false never starts deciding until
    // a trigger switches its script on.
    give.setEnabled(enabled);
    return o;
  }

  GameObject* camera = nullptr;
};

// Air hazards -----------------------------------------------------------------------------

TEST_F(MovingHazardTest, AnAirHazardFliesLeftAtFourWithItsSpinAndNeverSwitchesASoundOff) {
  // With effects off the script does not switch a sound on, so a source that is still enabled
  // later shows that it does not switch one off either.
  playerinfo::data.efx = false;
  GameObject& hazard = airHazard({0.0f, 0.0f}, true);  // its spawner switched the sound on
  frames(2);                                          // start, then the torque's fixed step
  EXPECT_FLOAT_EQ(hazard.getComponent<Rigidbody>()->velocity().x, -4.0f);
  EXPECT_FLOAT_EQ(hazard.getComponent<Rigidbody>()->velocity().y, 0.0f);
  EXPECT_GT(hazard.getComponent<Rigidbody>()->angularVelocity(), 0.0f) << "a positive torque spins it";
  EXPECT_TRUE(hazard.getComponent<engine::AudioSource>()->enabled()) << "sound effects off never switch it off";
}

TEST_F(MovingHazardTest, SoundEffectsDecideAtStartWhetherTheHazardSwitchesItsSoundOn) {
  playerinfo::data.efx = false;
  GameObject& off = airHazard({0.0f, 0.0f});
  frames(1);
  // The first hazard has already started, so this change comes too late for it. Checking both at
  // the end shows that the setting is not read again.
  playerinfo::data.efx = true;
  GameObject& on = airHazard({0.0f, 2.0f});
  frames(1);
  EXPECT_FALSE(off.getComponent<engine::AudioSource>()->enabled());
  EXPECT_TRUE(on.getComponent<engine::AudioSource>()->enabled());
}

TEST_F(MovingHazardTest, WhileDeactivatedEveryAirHazardIsSilent) {
  GameObject& a = airHazard({0.0f, 0.0f});
  GameObject& b = airHazard({0.0f, 2.0f}, true);
  // Effects are on, so the start enables a's sound and b's was on already: both are sounding when
  // the flag is set.
  frames(1);
  airhurtscript::deactivate = true;
  frames(1);
  EXPECT_FALSE(a.getComponent<engine::AudioSource>()->enabled());
  EXPECT_FALSE(b.getComponent<engine::AudioSource>()->enabled());
  // The flag has to be applied on each frame, not once when it changes, or a sound enabled
  // afterwards would keep playing.
  b.getComponent<engine::AudioSource>()->setEnabled(true);  // the spawner starts one anyway
  frames(1);
  EXPECT_FALSE(b.getComponent<engine::AudioSource>()->enabled());
  airhurtscript::deactivate = false;
}

// Falling obstacles -------------------------------------------------------------------------

TEST_F(MovingHazardTest, AFallingObstacleHangsAtTheTopEdgeAndFallsOneSecondAfterItIsSeen) {
  GameObject& seen = hanger({2.0f, 0.0f});         // in view from the start
  // The view reaches about 8.9 units to each side of the camera, so x = 30 is out of sight. This
  // obstacle still moves up to the top edge on the first frame, but its countdown waits.
  GameObject& ahead = hanger({30.0f, 0.0f});       // beyond the view's right edge
  frames(1);
  EXPECT_FLOAT_EQ(seen.transform().position().y, 5.0f);
  EXPECT_FLOAT_EQ(ahead.transform().position().y, 5.0f);
  frames(57);  // 0.97 s after it was first seen
  EXPECT_TRUE(seen.getComponent<Rigidbody>()->isKinematic());
  // 61 frames have now passed, about 1.02 s, so the release at one second lies between this check
  // and the previous one.
  frames(3);
  EXPECT_FALSE(seen.getComponent<Rigidbody>()->isKinematic());
  frames(30);
  EXPECT_LT(seen.transform().position().y, 5.0f) << "it falls under gravity";
  EXPECT_TRUE(ahead.getComponent<Rigidbody>()->isKinematic()) << "unseen, it waits";

  // The view now spans roughly x 19.1 to 36.9 and takes in the obstacle at 30. Its second counts
  // from here, not from its creation: 58 frames are too few, 62 are enough.
  camera->transform().setPosition({28.0f, 0.0f});
  frames(58);
  EXPECT_TRUE(ahead.getComponent<Rigidbody>()->isKinematic());
  frames(4);
  EXPECT_FALSE(ahead.getComponent<Rigidbody>()->isKinematic());
}

// Bridge planks ---------------------------------------------------------------------------

TEST_F(MovingHazardTest, APlankFallsBelowSixtyOrWhenItMustAndIsOtherwiseFrozenForGood) {
  struct Case {
    int draw;
    bool goDown;
    bool falls;
  };
  // 59 and 60 pin the limit from both sides. The last case draws 99, which would freeze the plank,
  // but goDown makes it fall.
  const Case cases[] = {{0, false, true}, {59, false, true}, {60, false, false}, {99, false, false}, {99, true, true}};
  for (const Case& c : cases) {
    ScopedScriptedRandom random;
    random->pushInts({c.draw});
    // The torque is drawn for a falling plank alone. Queuing one for a frozen plank would leave a
    // value over and fail the intsLeft check.
    if (c.falls) random->pushInts({-5});  // the torque, from -5 .. 4
    GameObject& p = plank(c.goDown);
    frames(1);
    EXPECT_TRUE(p.getComponent<Rigidbody>()->isKinematic()) << "it waits one frame";
    frames(1);
    SCOPED_TRACE("draw " + std::to_string(c.draw) + (c.goDown ? " goDown" : ""));
    EXPECT_EQ(!p.getComponent<Rigidbody>()->isKinematic(), c.falls);
    EXPECT_EQ(p.getComponent<gravityscript>(), nullptr) << "it decides once";
    // An empty queue also proves that the roll is made when goDown already settles the matter,
    // since the 99 has been consumed.
    EXPECT_EQ(random->intsLeft(), 0u);
    // The next plank is created at the same place, so this one goes first, and the extra frame
    // lets the removal finish.
    engine.destroy(p);
    frames(1);
  }
}

TEST_F(MovingHazardTest, AboutSixtyPlanksInAHundredGiveWay) {
  // This test uses the real generator; a fixed seed makes the count the same on each run.
  engine::Random::seed(5);
  std::vector<GameObject*> planks;
  for (int i = 0; i < 400; ++i) planks.push_back(&plank(false));
  // The first frame is the planks' waiting frame, the second the one in which they decide.
  frames(2);
  int fell = 0;
  for (GameObject* p : planks) fell += p->getComponent<Rigidbody>()->isKinematic() ? 0 : 1;
  // The bounds are 208 and 272 around an expected 240. The standard deviation is about 9.8, so
  // they allow a little over three deviations either way.
  EXPECT_GT(fell, 400 * 0.52);
  EXPECT_LT(fell, 400 * 0.68);
}

TEST_F(MovingHazardTest, APlankTriggerSetsOffOnlyThePlanksItPassesAndAFallingPlankCracks) {
  GameObject& sounds = object("collisionDetect");
  for (const char* name : {"wood0", "wood1", "ground2", "ground3"})
    sounds.addComponent<engine::AudioSource>(std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.1f)));
  sounds.addComponent<collisionDetect>();
  // Both planks start with their script disabled, so a fall can come only from the trigger
  // switching it on.
  GameObject& near = plank(false, false);
  near.transform().setPosition({1.0f, 0.0f});
  GameObject& far = plank(false, false);
  far.transform().setPosition({8.0f, 0.0f});
  GameObject& heel = object("heel");
  // A trigger passes through the planks without pushing them, and with gravity off it stays level
  // with them. Its leading edge ends at about x = 3.15, beyond the near plank's 0.7 to 1.3 and
  // well short of the far one's 7.7.
  heel.addComponent<engine::BoxCollider>(Vec2{0.3f, 0.3f}).setTrigger(true);
  auto& body = heel.addComponent<Rigidbody>();
  body.setGravityScale(0.0f);
  body.setVelocity({6.0f, 0.0f});
  heel.addComponent<bridgeDetect>();

  ScopedScriptedRandom random;
  // The values are used in this order. The crack's roll comes between the fall and the torque, so
  // swapping values would change which decision each one feeds.
  random->pushInts({10, 50, 0});  // falls; the crack sounds (50 >= 31); torque 0
  frames(30);                     // the heel runs 3 units: past the near plank only
  EXPECT_FALSE(near.getComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(far.getComponent<Rigidbody>()->isKinematic());
  // A plank that has decided loses its script, so finding it here, still disabled, means the far
  // plank was never set off. The ASSERT also guards the dereference below.
  ASSERT_NE(far.getComponent<gravityscript>(), nullptr);
  EXPECT_FALSE(far.getComponent<gravityscript>()->enabled());
  const auto& log = engine.system<engine::AudioSystem>().playLog();
  // Exactly one entry means one crack for one fallen plank, and makes the call to back() valid.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.back().clip, "wood1") << "the first crack uses the second recording";
}

// Drift -----------------------------------------------------------------------------------

TEST_F(MovingHazardTest, DriftOfPointZeroSevenBecomesPointTwelveOthersStayAndItActsOnce) {
  // The whole vector is replaced, not just x: {0.07, 0.3} loses its 0.3 and becomes {0.12, 0}. The
  // match includes the sign, so -0.07 passes through unchanged.
  const std::pair<Vec2, Vec2> cases[] = {{{0.07f, 0.0f}, {0.12f, 0.0f}},
                                         {{0.07f, 0.3f}, {0.12f, 0.0f}},
                                         {{0.5f, 0.1f}, {0.5f, 0.1f}},
                                         {{-0.07f, 0.0f}, {-0.07f, 0.0f}},
                                         {{0.0f, 0.0f}, {0.0f, 0.0f}}};
  for (const auto& [given, expected] : cases) {
    GameObject& pickup = object("pickup");
    auto& body = pickup.addComponent<Rigidbody>();
    body.setGravityScale(0.0f);
    pickup.addComponent<sidemovement>().diff = given;
    frames(1);
    EXPECT_FLOAT_EQ(body.velocity().x, expected.x) << given.x;
    EXPECT_FLOAT_EQ(body.velocity().y, expected.y) << given.y;
    EXPECT_EQ(pickup.getComponent<sidemovement>(), nullptr) << "it removes itself";
  }
}

TEST_F(MovingHazardTest, ADisabledDriftNeverActsEvenWhenItsDiffChangesLater) {
  GameObject& pickup = object("pickup");
  auto& body = pickup.addComponent<Rigidbody>();
  body.setGravityScale(0.0f);
  auto& drift = pickup.addComponent<sidemovement>();
  drift.diff = {0.07f, 0.0f};
  // Disabled before its first frame, the script never starts, so it neither sets a velocity nor
  // reaches the step where it removes itself.
  drift.setEnabled(false);
  frames(2);
  drift.diff = {1.0f, 0.0f};
  frames(2);
  EXPECT_FLOAT_EQ(body.velocity().x, 0.0f);
  EXPECT_NE(pickup.getComponent<sidemovement>(), nullptr);
}

TEST_F(MovingHazardTest, ADriftStopperClearsTheDriftOfThePickupOrOfTheParentOfWhatEntersIt) {
  GameObject& stopper = box("stopper", 0, {0.0f, 0.0f}, {1.0f, 1.0f});
  stopper.getComponent<engine::BoxCollider>()->setTrigger(true);
  stopper.addComponent<stopmovementScript>();
  // Makes a drifting pick-up at the origin, inside the stopper. With throughChild the collider
  // sits on a child, so what enters the stopper carries no drift itself and the parent's must be
  // cleared.
  auto drifting = [&](const char* name, bool throughChild) -> sidemovement& {
    GameObject& pickup = object(name);
    pickup.addComponent<Rigidbody>().setGravityScale(0.0f);
    GameObject& collider = throughChild ? object("part", &pickup) : pickup;
    collider.addComponent<engine::CircleCollider>(0.2f).setTrigger(true);
    auto& drift = pickup.addComponent<sidemovement>();
    drift.diff = {0.07f, 0.0f};
    drift.setEnabled(false);  // held, so the stopper acts before any drift starts
    return drift;
  };
  sidemovement& own = drifting("dot", false);
  sidemovement& parent = drifting("boost", true);
  // The contact is reported by a physics step, so frames must pass before the drifts are read.
  frames(2);
  EXPECT_EQ(own.diff, (Vec2{0.0f, 0.0f}));
  EXPECT_EQ(parent.diff, (Vec2{0.0f, 0.0f}));
}

// Fans ------------------------------------------------------------------------------------

TEST_F(MovingHazardTest, AFanDrawsItsPaceFromOneToSixAtStartAndEveryTenSeconds) {
  ScopedScriptedRandom random;
  // One value for the start, one at 10 s and one at 20 s. A draw made too early would show the
  // next value ahead of its time.
  random->pushFloats({2.5f, 5.5f, 1.0f});
  GameObject& fan = object("fan");
  auto& animator = fan.addComponent<engine::Animator>(std::make_shared<engine::AnimatorController>("fan"));
  fan.addComponent<fanscript>();
  frames(1);
  EXPECT_FLOAT_EQ(animator.speed(), 2.5f);
  // 599 frames in all, about 9.98 s; the next 3 pass the ten-second mark, and 600 more pass the
  // twenty-second mark.
  frames(598);
  EXPECT_FLOAT_EQ(animator.speed(), 2.5f);
  frames(3);
  EXPECT_FLOAT_EQ(animator.speed(), 5.5f);
  frames(600);
  EXPECT_FLOAT_EQ(animator.speed(), 1.0f);
}

// Keyboard test hook ------------------------------------------------------------------------

TEST_F(MovingHazardTest, TheArrowKeysSetTheSlideOrRunTriggerAndRightAlsoPushesUp) {
  auto controller = std::make_shared<engine::AnimatorController>("test");
  controller->addTrigger("slide");
  controller->addTrigger("run");
  GameObject& dummy = object("dummy");
  auto& animator = dummy.addComponent<engine::Animator>(controller);
  auto& body = dummy.addComponent<Rigidbody>();
  // With no gravity, upward speed can come only from the key's push.
  body.setGravityScale(0.0f);
  dummy.addComponent<animationscript>();
  auto& input = engine.system<engine::Input>();
  frames(1);
  EXPECT_FALSE(animator.isTriggerSet("slide"));
  // Key events are scheduled by absolute frame number, so they are counted from the current frame:
  // Right goes down on the next frame and up on the one after, and Left goes down on the third.
  const std::int64_t now = engine.time().frameCount;
  input.scriptKey(now + 1, engine::Key::Right, true);
  input.scriptKey(now + 2, engine::Key::Right, false);
  input.scriptKey(now + 3, engine::Key::Left, true);
  // This frame sees Right alone, so "slide" is set while "run" is still clear.
  frames(1);
  EXPECT_TRUE(animator.isTriggerSet("slide"));
  EXPECT_FALSE(animator.isTriggerSet("run"));
  // Reaches the third scheduled frame, where Left sets "run", and gives physics time to turn the
  // push into velocity.
  frames(2);
  EXPECT_GT(body.velocity().y, 0.0f) << "a push of 25 up";
  EXPECT_TRUE(animator.isTriggerSet("run"));
}

}  // namespace
}  // namespace hazards_test
