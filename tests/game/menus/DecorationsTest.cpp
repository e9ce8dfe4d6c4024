/*
 * Checks the menu's moving decorations: an eye that watches drifting boosts and blinks, dots that
 * keep drifting, and a score text that pulses. The fixture sets up layers and physics, and each
 * test builds just the objects it needs, runs frames at 60 a second and reads the resulting
 * positions, velocities, triggers or font size. Limits are checked after each frame where a brief
 * overshoot would otherwise go unseen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "content/menu/MenuAnimations.h"
#include "engine/ui/Text.h"
#include "game/menus/MainCharScreenScript.h"
#include "game/menus/ScoreTextEnlarge.h"
#include "game/menus/MainEneryDotscript.h"
#include "support/EngineFixture.h"
#include "support/ScriptedRandom.h"

namespace {

using engine::Vec2;

TEST(MenuEye, AtTheSideLimitThePupilMayRiseLess) {
  EXPECT_NEAR(MainCharScreenScript::upperLimit(0.0f, 0.0f), 0.12f, 1e-6f);
  // The limit above the centre shrinks with the cosine of the sideways offset: 0.17 / 0.244 is
  // about 0.697, its cosine about 0.767, and 0.12 times that is 0.092. A cosine ignores the sign,
  // so the left side gives the same.
  EXPECT_NEAR(MainCharScreenScript::upperLimit(1.0f, 0.17f), 1.0f + 0.12f * std::cos(0.17f / 0.244f), 1e-6f);
  EXPECT_NEAR(MainCharScreenScript::upperLimit(1.0f, -0.17f) - 1.0f, 0.092f, 5e-4f);
}

class MenuDecorations : public testing_support::EngineTest {
 protected:
  MenuDecorations() {
    content::applyLayerTable();
    engine.system<engine::Physics>();
  }

  /// The character at the origin with its view box, the eye's centre at (1, 2) and the pupil on it.
  MainCharScreenScript& character() {
    engine::GameObject& c = object("menuCharacter");
    c.addComponent<engine::BoxCollider>(Vec2{20.0f, 20.0f}).setTrigger(true);
    engine::GameObject& eye = object("eye", &c);
    eye.transform().setPosition({1.0f, 2.0f});
    pupil = &object("pupil", &eye);
    // One state and no transitions, so nothing uses up closeEye: once set, it stays set until a
    // test resets it.
    auto blink = std::make_shared<engine::AnimatorController>("blink");
    blink->addTrigger("closeEye");
    blink->addState("open");
    pupil->addComponent<engine::Animator>(blink);
    auto& script = c.addComponent<MainCharScreenScript>();
    // The script's eye field takes the pupil, the part that moves, not the object named "eye" that
    // holds it. It is assigned before any frame runs, so the script never updates without it.
    script.eye.reset(pupil);
    return script;
  }
  /// A drifting boost on "powerups" at `at`.
  engine::GameObject& boost(Vec2 at) {
    engine::GameObject& b = object("shield");
    b.setLayer(content::layer::kPowerups);
    b.transform().setPosition(at);
    // Without gravity the boost stays where a test puts it.
    b.addComponent<engine::Rigidbody>().setGravityScale(0.0f);
    b.addComponent<engine::CircleCollider>(0.3f).setTrigger(true);
    return b;
  }

  engine::GameObject* pupil = nullptr;
};

TEST_F(MenuDecorations, ThePupilFollowsABoostButStaysWithinTheEye) {
  MainCharScreenScript& look = character();
  // The view box is 20 by 20 around the origin and reaches 10 each way, so (9, 9) is inside it.
  // The boost is up and to the right, which is why the pupil should never drop below its centre.
  boost({9.0f, 9.0f});
  for (int i = 0; i < 120; ++i) {
    frames(1);
    const Vec2 p = pupil->transform().position();
    const float dx = p.x - 1.0f;
    // Clamped at the start of each update, it moves at most 0.01 beyond the box.
    ASSERT_LE(dx, MainCharScreenScript::sideReach + MainCharScreenScript::step + 1e-5f) << i;
    ASSERT_GE(p.y, 2.0f - 1e-5f) << i;
    // The height limit is worked out for the clamped offset, as dx itself may exceed the side
    // limit by one step.
    ASSERT_LE(p.y, MainCharScreenScript::upperLimit(2.0f, std::min(dx, MainCharScreenScript::sideReach)) +
                       MainCharScreenScript::step + 1e-5f)
        << i;
  }
  EXPECT_TRUE(look.follow);
  EXPECT_GT(pupil->transform().position().x, 1.15f);
  // Squashed by its offset.
  EXPECT_LT(pupil->transform().localScale().x, 1.0f);
}

TEST_F(MenuDecorations, WhenTheBoostLeavesThePupilGoesBackToTheEyesCentre) {
  MainCharScreenScript& look = character();
  engine::GameObject& b = boost({9.0f, 9.0f});
  frames(60);
  // Far outside the view box, so the character loses sight of the boost.
  b.transform().setPosition({40.0f, 0.0f});
  frames(60);
  EXPECT_FALSE(look.follow);
  EXPECT_NEAR(pupil->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(pupil->transform().position().y, 2.0f, 1e-4f);
}

TEST_F(MenuDecorations, TheEyeBlinksFirstAfterTenSecondsThenEveryEightToTen) {
  character();
  testing_support::ScopedScriptedRandom random;
  (*random).pushFloats({2.0f});
  frames(int(9.9 * 60));
  engine::Animator& eye = *pupil->getComponent<engine::Animator>();
  EXPECT_FALSE(eye.isTriggerSet("closeEye"));
  // 9.9 seconds plus 12 frames is 10.1, just past the first blink.
  frames(12);
  EXPECT_TRUE(eye.isTriggerSet("closeEye"));
  eye.resetTrigger("closeEye");
  frames(int(7.7 * 60));  // the blink came at 10 s and left the clock at 2 of its 10
  // from 2 s to the limit of 10 s is 8 s
  EXPECT_FALSE(eye.isTriggerSet("closeEye"));
  // The clock restarted from 2 at 10 seconds, so the next blink is due at 18. The frames so far
  // reach 17.8, and these 18 take it to 18.1.
  frames(18);
  EXPECT_TRUE(eye.isTriggerSet("closeEye"));
}

TEST_F(MenuDecorations, DotsKeepToTheirSpeedLimitAndARestingDotIsPushedAgain) {
  struct Case {
    Vec2 velocity;
  };
  for (const Case c : {Case{{5.0f, -4.0f}}, Case{{-2.0f, 0.9f}}, Case{{0.0f, 0.0f}}, Case{{0.05f, 0.0f}}}) {
    SCOPED_TRACE(c.velocity.x);
    engine::GameObject& dot = object("dot");
    auto& body = dot.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    dot.addComponent<engine::CircleCollider>(0.2f);
    dot.addComponent<MainEneryDotscript>();
    // Lets the dot's script start first, so its start cannot replace the velocity given next.
    frames(1);
    body.setVelocity(c.velocity);
    for (int i = 0; i < 30; ++i) {
      frames(1);
      // Each axis has its own limit; the combined speed may be higher.
      ASSERT_LE(std::abs(body.velocity().x), MainEneryDotscript::maxSpeed + 1e-5f);
      ASSERT_LE(std::abs(body.velocity().y), MainEneryDotscript::maxSpeed + 1e-5f);
    }
    // However it started, it is drifting sideways within a few frames.
    EXPECT_GT(std::abs(body.velocity().x), 0.0f);
    // Removes the dot and runs a frame so it is gone before the next case puts another in the same
    // place, where the two could collide.
    engine.destroy(dot);
    frames(1);
  }
}

TEST_F(MenuDecorations, TheScorePulseSizesTheTextInWholePointsAndSettlesBack) {
  engine::GameObject& score = object("value");
  auto& text = score.addComponent<engine::Text>("62.5", 48.0f);
  score.addComponent<ScoreTextEnlarge>();
  score.addComponent<engine::Animator>(content::menu_animations::scorePulse(48.0f));
  // A third of a second into the pulse, the text has grown by more than 4 points from its resting
  // 48.
  frames(20);
  EXPECT_GT(text.fontSize(), 52.0f);
  EXPECT_FLOAT_EQ(text.fontSize(), std::floor(text.fontSize())) << "the fraction is dropped";
  frames(60);
  EXPECT_FLOAT_EQ(text.fontSize(), 48.0f);
  EXPECT_FALSE(score.getComponent<ScoreTextEnlarge>()->activatechange);
}

}  // namespace
