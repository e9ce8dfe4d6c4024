/*
 * Steps the end of a run through its gates and checks what each one changes, from the growing
 * magnet to the closing text and the return to the menu. The fixture builds a camera, a HUD, a
 * runner and a climax object that stays inactive until begin(). From there the tests call the
 * trigger callback by hand with the runner's collider, because the gates hang 40 units up, out of
 * the runner's way. What an entry does depends on how many came before and on the time since the
 * second, so the order of entries and waits matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/hazards/climaxControl.h"
#include "game/hazards/climaxParticleScript.h"
#include "game/run/CamScript.h"
#include "game/run/mainfile.h"
#include "support/EngineFixture.h"

namespace {

/// The climax with its gate callback in reach of the test.
class GatedClimax : public climaxControl {
 public:
  using climaxControl::onTriggerEnter;
};

/// A soul particle: a body without gravity, a trigger circle and its script.
engine::TemplatePtr soulParticle() {
  // Without gravity a particle rests where it was laid until something pulls it, which lets the
  // last test compare a touched one with an untouched one.
  return engine::makeTemplate("soul", [](engine::GameObject& root) {
    root.addComponent<engine::Rigidbody>().setGravityScale(0.0f);
    root.addComponent<engine::CircleCollider>(0.2f).setTrigger(true);
    root.addComponent<climaxParticleScript>();
  });
}

// Child order is part of the setup: the runner's child 0 is the aura and child 1 the magnet area,
// and the climax object's child 0 carries the gate colliders. Tests reach them by these indices.
class Climax : public testing_support::EngineTest {
 protected:
  engine::GameObject* camera = nullptr;
  engine::GameObject* hud = nullptr;
  engine::GameObject* runner = nullptr;
  engine::GameObject* climaxObject = nullptr;
  engine::GameObject* closingText = nullptr;
  GatedClimax* climax = nullptr;
  mainfile* controller = nullptr;
  bool menuLoaded = false;

  Climax() {
    content::applyLayerTable();
    engine.system<engine::Physics>();
    // The menu scene only raises a flag when it is built, which is how a test sees that it was
    // loaded.
    engine.scenes().add(0, "menu", [this](engine::Scene&) { menuLoaded = true; });
    camera = &object("Main Camera");
    camera->addComponent<engine::Camera>();
    camera->addComponent<CamScript>();
    controller = &object("mainscript", camera).addComponent<mainfile>();
    hud = &object("Canvas");
    for (int k = 0; k < 3; ++k) object("widget", hud);
    runner = &object("CHARACTER");
    runner->transform().setPosition({0.0f, -1.98f});
    runner->addComponent<engine::Rigidbody>().setGravityScale(0.0f);
    runner->addComponent<engine::CircleCollider>(0.32f);
    object("aura", runner);
    engine::GameObject& magnet = object("magnetArea", runner);
    magnet.addComponent<engine::Rigidbody>().setBodyType(engine::BodyType::Kinematic);
    magnet.addComponent<engine::CircleCollider>(0.5f).setTrigger(true);

    climaxObject = &object("climax");
    // Made inactive before its components are added, so the climax does not start until begin()
    // activates it.
    climaxObject->setActive(false);
    climaxObject->transform().setPosition({30.0f, 0.0f});
    climaxObject->addComponent<engine::Rigidbody>().setBodyType(engine::BodyType::Kinematic);
    auto& music = climaxObject->addComponent<engine::AudioSource>();
    // Left off so that the setup test can see the climax turn the music on.
    music.setEnabled(false);
    engine::GameObject& gates = object("gates", climaxObject);
    for (float x : {1.0f, 5.0f, 60.0f})
      gates.addComponent<engine::BoxCollider>(engine::Vec2{0.2f, 0.2f}, engine::Vec2{x, 40.0f}).setTrigger(true);
    climax = &climaxObject->addComponent<GatedClimax>();
    climax->SoulParticle = soulParticle();
    closingText = &object("the end");
    closingText->setActive(false);
    closingText->transform().setPosition({120.0f, 0.0f});
    climax->LastText.reset(closingText);
    frames(1);
    // Set after the first frame and far from zero, so that the climax starting the distance over
    // can be seen.
    controller->distance = 100.0f;
  }

  engine::Collider& runnerCollider() { return *runner->getComponent<engine::CircleCollider>(); }
  // Skips gates already marked for destruction, so a gate used up by a callback counts as gone at
  // once, without waiting for a frame.
  std::size_t gatesLeft() const {
    std::size_t alive = 0;
    for (auto* gate : climaxObject->child(0).getComponents<engine::BoxCollider>()) alive += gate->isMarkedForDestroy() ? 0 : 1;
    return alive;
  }
  void begin() {
    climaxObject->setActive(true);
    frames(2);
  }
  // Turns seconds into frames of 1/60 s: 1.2 s is 72 frames. Adding 0.5 rounds to the nearest
  // frame, so a product just below a whole number does not lose one.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  // Searches below the climax object, so trail and burst particles both count as long as they are
  // parented there.
  std::size_t particles() const { return climaxObject->getComponentsInChildren<climaxParticleScript>().size(); }
};

TEST_F(Climax, SetupHidesTheHudZoomsInAndLaysTheTrail) {
  begin();
  for (std::size_t k = 0; k < hud->childCount(); ++k) EXPECT_FALSE(hud->child(k).activeSelf());
  EXPECT_FLOAT_EQ(camera->getComponent<engine::Camera>()->orthographicSize(), 3.9f);
  EXPECT_TRUE(climaxObject->getComponent<engine::AudioSource>()->enabled());
  EXPECT_EQ(particles(), 50u);
  // It was 100 before begin(); only the little gained in two frames may be left.
  EXPECT_LT(controller->distance, 0.1f) << "the distance starts over";
  for (auto* p : climaxObject->getComponentsInChildren<climaxParticleScript>()) {
    const engine::Vec2 at = p->gameObject().transform().position();
    // The trail is laid between heights -1.8 and 0.7 with a scale of at least 0.25; the small
    // margin absorbs float rounding.
    EXPECT_GE(at.y, -1.8f - 1e-4f);
    EXPECT_LE(at.y, 0.7f + 1e-4f);
    EXPECT_GE(p->gameObject().transform().localScale().x, 0.25f - 1e-4f);
    EXPECT_EQ(p->charPos.get(), runner);
  }
}

TEST_F(Climax, TheGateTableFromMagnetToCredits) {
  begin();
  auto& magnet = *runner->child(1).getComponent<engine::CircleCollider>();
  const float radius = magnet.radius();
  // A collider that is not the runner's must neither change the state nor use up a gate.
  climax->onTriggerEnter(*climaxObject->child(0).getComponent<engine::BoxCollider>());  // not the character
  EXPECT_FALSE(climax->charInClimax);

  climax->onTriggerEnter(runnerCollider());
  EXPECT_TRUE(climax->charInClimax);
  EXPECT_EQ(gatesLeft(), 2u);
  seconds(1.0);
  // 50 steps of 0.009 add 0.45 in one second. The tolerance of 0.02 allows for about two steps
  // more or less.
  EXPECT_NEAR(magnet.radius(), radius + 50 * 0.009f, 0.02f) << "0.45 units a second";

  climax->onTriggerEnter(runnerCollider());  // a second entry counts as the next gate
  EXPECT_EQ(gatesLeft(), 1u);
  EXPECT_TRUE(climax->charmove);
  // At 1.2 s after the second gate the climax is active but the runner is not yet released to the
  // credits, so an entry now is ignored and the last gate stays.
  seconds(1.2);
  EXPECT_TRUE(climax->climaxActive);
  EXPECT_FALSE(climax->chartoCredit);
  climax->onTriggerEnter(runnerCollider());  // between 1 s and 2 s: nothing
  EXPECT_EQ(gatesLeft(), 1u);
  EXPECT_FALSE(climax->lastScene);
  // 50 trail particles plus a burst of 30.
  EXPECT_EQ(particles(), 80u) << "the burst joins the trail";

  // This brings the time since the second gate to 2.2 s, past the 2 s mark, so the next entry
  // counts as the third gate.
  seconds(1.0);
  ASSERT_TRUE(climax->chartoCredit);
  EXPECT_FLOAT_EQ(runner->getComponent<engine::Rigidbody>()->gravityScale(), 0.0f);
  climax->onTriggerEnter(runnerCollider());
  EXPECT_TRUE(climax->lastScene);
  EXPECT_TRUE(closingText->activeSelf());
  EXPECT_FALSE(camera->getComponent<CamScript>()->enabled());
  const float before = camera->transform().position().x;
  seconds(1.0);
  EXPECT_GT(camera->transform().position().x, before + 10.0f) << "the camera glides to the text";
  // Over 12 s have passed since the second gate, longer than any burst particle lives, so the 50
  // of the trail remain.
  seconds(10.0);
  EXPECT_EQ(particles(), 50u) << "the burst is gone after at most 7 s";
}

TEST_F(Climax, TheMenuComesBack37SecondsAfterTheSecondGateWithoutTheThird) {
  begin();
  climax->onTriggerEnter(runnerCollider());
  climax->onTriggerEnter(runnerCollider());
  // 36.5 s and 37.5 s bracket the 37 s return with half a second to spare on each side.
  seconds(36.5);
  EXPECT_FALSE(menuLoaded);
  seconds(1.0);
  EXPECT_TRUE(menuLoaded);
}

TEST_F(Climax, OnlyTouchedParticlesAreDrawnInAndOnlyUntilTheCollapse) {
  begin();
  auto scripts = climaxObject->getComponentsInChildren<climaxParticleScript>();
  ASSERT_GE(scripts.size(), 2u);
  climaxParticleScript& touched = *scripts[0];
  climaxParticleScript& untouched = *scripts[1];
  // Set by hand instead of through a contact, so exactly one particle of the trail is being
  // pulled.
  touched.move = true;
  seconds(0.5);
  EXPECT_LT(touched.vel.x, -1.0f) << "pulled towards the character, behind it";
  EXPECT_FLOAT_EQ(untouched.vel.x, 0.0f);
  // Raised directly, so the collapse begins without going through the gates and their waits.
  climax->climaxActive = true;
  const engine::Vec2 coasting = touched.vel;
  seconds(0.5);
  // Still pulled, half a second at 10 units of force per unit of distance would add some 150.
  EXPECT_GT(touched.vel.x, coasting.x - 2.0f) << "left to physics once the collapse begins";
}

}  // namespace
