/*
 * Puts a trigger in the character's way and counts frames until GameUIController::showlevelpassed
 * turns true. The delay, the layer filter and the last level's shortcut are all read from that one
 * static flag, together with the board's parent, which shows whether the camera carries it. A
 * separate scene checks that canvasInit has built the canvas by the time another behaviour starts.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "content/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "game/hud/canvasInit.h"
#include "game/hud/checkgamecomplete.h"

namespace hud_test {
namespace {

class LevelEnd : public HudTest {
 protected:
  /// A board ahead of the character: its child carries the trigger and checkgamecomplete.
  engine::GameObject& board(float x) {
    engine::GameObject& b = object("levelComplete(Clone)");
    b.transform().setPosition({x, 1.78f});
    engine::GameObject& gate = object("gate", &b);
    // The gate hangs below the board's origin, at a height of 1.78 - 2.5 = -0.72, the level at
    // which the stray body is placed.
    gate.transform().setLocalPosition({0.0f, -2.5f});
    gate.addComponent<engine::BoxCollider>(engine::Vec2{0.6f, 4.0f}).setTrigger(true);
    gate.addComponent<checkgamecomplete>();
    return b;
  }
};

TEST_F(LevelEnd, TheBoardOpensThePanelTwoSecondsAfterTheCharacterReachesIt) {
  levelController(12.6f, 1);
  ground();
  character(0.0f, true);
  hud();
  frames(1);
  engine::GameObject& b = board(3.0f);
  int frame = 0;
  // The 240-frame limit, four seconds, ends the loop if the panel does not come.
  while (!GameUIController::showlevelpassed && frame < 240) {
    frames(1);
    ++frame;
  }
  ASSERT_TRUE(GameUIController::showlevelpassed);
  EXPECT_EQ(b.parent(), camera) << "the board rides with the camera";
  // Reached after about 0.4 s of running, then 2 s.
  EXPECT_NEAR(frame / 60.0, 0.4 + 2.0, 0.25);
}

TEST_F(LevelEnd, OnlyTheCharactersLayerCountsAndAtTheLastLevelThePanelComesAtOnce) {
  levelController(100.0f, 8);
  engine::GameObject& b = board(0.0f);
  engine::GameObject& stray = object("stray");
  stray.setLayer(content::layer::kObstacles);
  auto& body = stray.addComponent<engine::Rigidbody>();
  body.setGravityScale(0.0f);
  stray.addComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
  // Almost at the gate's centre, and without gravity it stays there, so the layer alone can keep
  // the panel closed.
  stray.transform().setPosition({0.0f, -0.7f});
  frames(3);
  EXPECT_FALSE(GameUIController::showlevelpassed);

  character(0.0f);
  // Two frames are far less than the two-second wait, so the panel can only have come at once.
  frames(2);
  EXPECT_TRUE(GameUIController::showlevelpassed);
  EXPECT_EQ(b.parent(), nullptr) << "nothing to carry at the end of the last level";
}

TEST_F(LevelEnd, TheCanvasIsCreatedBeforeAnythingStarts) {
  struct Probe : engine::Behaviour {
    bool sawCanvas = false;
    // Looks from inside its own start, the earliest moment at which a behaviour may search for the
    // canvas by name.
    void start() override { sawCanvas = engine::findObject("Canvas") != nullptr; }
  };
  Probe* probe = nullptr;
  engine.openScene(1, "level", [&](engine::Scene& scene) {
    auto& init = scene.createObject("canvasInit").addComponent<canvasInit>();
    init.canvas = engine::makeTemplate("runCanvas", [](engine::GameObject& root) {
      root.engine().createObject("healthbar", &root);
    });
    probe = &scene.createObject("probe").addComponent<Probe>();
  });
  frames(1);
  ASSERT_NE(engine.scene().find("Canvas"), nullptr);
  EXPECT_NE(engine.scene().find("Canvas")->findChild("healthbar"), nullptr);
  EXPECT_TRUE(probe->sawCanvas);
  EXPECT_EQ(engine.scene().find("canvasInit"), nullptr);
}


}  // namespace
}  // namespace hud_test
