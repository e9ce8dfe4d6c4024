// The closing climax as the cave finale plays it: the climax object's parts, and its pacing in
// the real level-7 scene from the last level boundary through the level-complete panel to the
// menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/climax/ClimaxStage.h"
#include "content/climax/ClosingText.h"
#include "content/levels/LevelScenes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/hazards/climaxControl.h"
#include "game/hazards/climaxParticleScript.h"
#include "game/hud/GameUIController.h"
#include "game/run/CharacterColliders.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/GameScenesFixture.h"

namespace {

// Opens the finale's level scene before each test. The helpers reach the climax through the level
// controller, so they look at the same object the controller holds.
class FinaleScene : public testing_support::GameScenesTest {
 protected:
  FinaleScene() : GameScenesTest("finale") {}
  void SetUp() override {
    GameScenesTest::SetUp();
    engine.loadScene(content::levelSceneIndex(7));
    frames(2);
    playerinfo::data.firstplay = false;
    // The tests read a time scale of 0 as the level-complete panel being up, so each run has to
    // begin at 1.
    engine::Time::setTimeScale(1.0f);
  }

  // Null without a level controller or when it holds no climax object. gatesLeft() does not check
  // for that, so tests assert on stage() first.
  engine::GameObject* stage() { return mainfile::MainFile ? mainfile::MainFile->climaxControl.get() : nullptr; }
  std::size_t gatesLeft() {
    std::size_t alive = 0;
    // A destroyed collider can still be listed until the engine removes it, so gates already
    // marked are not counted.
    for (auto* gate : stage()->child(0).getComponents<engine::BoxCollider>()) alive += gate->isMarkedForDestroy() ? 0 : 1;
    return alive;
  }
};

TEST_F(FinaleScene, TheClimaxObjectCarriesWhatTheClimaxReads) {
  ASSERT_NE(stage(), nullptr);
  engine::GameObject& climaxObject = *stage();
  EXPECT_EQ(climaxObject.name(), "climax");
  EXPECT_FALSE(climaxObject.activeSelf()) << "off until level 8";
  auto* climax = climaxObject.getComponent<climaxControl>();
  ASSERT_NE(climax, nullptr);
  auto* music = climaxObject.getComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(music->enabled());
  EXPECT_NE(music->clip(), nullptr);

  // Gates: three triggers in the order the runner meets them; the first two reach into the
  // lower circle of a runner on the ground and stay below the upper one.
  auto gates = climaxObject.child(0).getComponents<engine::BoxCollider>();
  ASSERT_EQ(gates.size(), 3u);
  // Ground height under the runner's lower circle. A gate top above -2.29 reaches into that
  // circle, and one below the upper circle's bottom leaves the upper one alone, so each of the
  // first two gates meets one of the runner's circles, not both.
  const float feet = -2.3f;
  const float upperBottom = feet + CharacterColliders::standingOffset.y;
  for (std::size_t k = 0; k < gates.size(); ++k) {
    EXPECT_TRUE(gates[k]->isTrigger());
    if (k > 0) {
      EXPECT_GT(gates[k]->offset().x, gates[k - 1]->offset().x);
    }
    const float top = gates[k]->offset().y + 0.5f * gates[k]->size().y;
    if (k < 2) {
      EXPECT_GT(top, feet + 0.01f) << "gate " << k;
      EXPECT_LT(top, upperBottom - 0.01f) << "gate " << k;
    } else {
      EXPECT_GT(top, 5.0f) << "the last gate stops the runner at any height";
    }
  }

  ASSERT_TRUE(climax->SoulParticle);
  engine::GameObject& soul = engine::instantiate(climax->SoulParticle, {0.0f, 0.0f}, 0.0f);
  EXPECT_NE(soul.getComponentInChildren<engine::Animator>(), nullptr);
  EXPECT_NE(soul.getComponent<engine::Rigidbody>(), nullptr);
  ASSERT_NE(soul.getComponent<engine::CircleCollider>(), nullptr);
  EXPECT_TRUE(soul.getComponent<engine::CircleCollider>()->isTrigger());
  EXPECT_NE(soul.getComponent<climaxParticleScript>(), nullptr);

  ASSERT_TRUE(climax->LastText);
  EXPECT_FALSE(climax->LastText->activeSelf());
  std::string lines;
  // LastText is inactive at this point, so the lookup has to include inactive objects. The bar
  // keeps neighbouring texts from running together into a false match.
  for (auto* text : climax->LastText->getComponentsInChildren<engine::TextMesh>(true)) lines += text->text() + "|";
  EXPECT_NE(lines.find(content::climax::kTheEnd), std::string::npos) << lines;
  EXPECT_NE(lines.find(content::climax::kGameName), std::string::npos) << lines;

  engine::GameObject* runner = engine.scene().find("CHARACTER");
  ASSERT_NE(runner, nullptr);
  ASSERT_GT(runner->childCount(), 1u);
  EXPECT_EQ(runner->child(1).name(), "magnetArea") << "the climax swells the runner's second child";
}

// From just before the last boundary: the board, the panel and its next button, then the
// gates one by one, the souls drawn in, the runner held beside the closing text, the menu.
TEST_F(FinaleScene, TheClimaxPlaysThroughToTheMenu) {
  ASSERT_NE(stage(), nullptr);
  // Refs, since the scene is unloaded while the loop runs: a Ref tests false once its object is
  // gone, where a raw pointer would dangle.
  engine::Ref<climaxControl> climax(stage()->getComponent<climaxControl>());
  engine::Ref<engine::GameObject> runner(engine.scene().find("CHARACTER"));
  engine::Ref<engine::GameObject> camera(engine.scene().find("Main Camera"));
  mainfile::MainFile->distance = 99.9f;

  // -1 stands for not yet seen. The < 0 guards below make each event keep the first frame it shows
  // in, and the order of the events is checked after the loop.
  int panelAt = -1, firstGateAt = -1, secondGateAt = -1, creditsAt = -1, menuAt = -1;
  std::size_t gatesAfterSecond = 0;
  int drawnIn = 0;
  // Gives up after 80 s at 60 frames a second, which leaves room for the 37 s between the second
  // gate and the menu.
  for (int f = 0; f < 60 * 80 && menuAt < 0; ++f) {
    frames(1);
    // Has to come before the Ref check: back in the menu the level's objects are gone and that
    // assertion would fail.
    if (engine.scene().index() == 0) {
      menuAt = f;
      break;
    }
    ASSERT_TRUE(climax && runner) << "the level scene went at frame " << f;
    if (panelAt < 0 && engine::Time::timeScale() == 0.0f) {
      panelAt = f;
      auto* hud = engine.scene().find("Canvas")->getComponent<GameUIController>();
      ASSERT_NE(hud, nullptr);
      ASSERT_TRUE(hud->levelcompleted && hud->levelcompleted->activeSelf());
      hud->nextLevel();
    }
    if (firstGateAt < 0 && climax->charInClimax) firstGateAt = f;
    if (secondGateAt < 0 && climax->charmove) {
      secondGateAt = f;
      // Gates and souls are counted in the frame the second gate registers. Two of the three gates
      // are gone by then, and souls drawn in later do not add to the total.
      gatesAfterSecond = gatesLeft();
      for (auto* soul : stage()->getComponentsInChildren<climaxParticleScript>()) drawnIn += soul->move ? 1 : 0;
    }
    if (creditsAt < 0 && climax->lastScene) creditsAt = f;
  }
  ASSERT_GE(panelAt, 0) << "the board's panel";
  EXPECT_GT(firstGateAt, panelAt) << "the first gate lies beyond the board";
  ASSERT_GT(secondGateAt, firstGateAt);
  EXPECT_EQ(gatesAfterSecond, 1u) << "each gate counted once";
  EXPECT_GE(drawnIn, 40) << "the swelling magnet reaches most of the 50 souls";
  ASSERT_GT(creditsAt, secondGateAt + 2 * 60) << "the last gate is met while drifting";
  ASSERT_GE(menuAt, 0);
  // 37 * 60 = 2220 frames, with two frames of slack either way.
  EXPECT_NEAR(menuAt - secondGateAt, 37 * 60, 2) << "the menu 37 s after the second gate";
}

// The runner held by the last gate stays in view beside the text while the camera glides there.
TEST_F(FinaleScene, TheRunnerRestsInViewBesideTheClosingText) {
  ASSERT_NE(stage(), nullptr);
  engine::Ref<climaxControl> climax(stage()->getComponent<climaxControl>());
  engine::Ref<engine::GameObject> runner(engine.scene().find("CHARACTER"));
  engine::GameObject* camera = engine.scene().find("Main Camera");
  mainfile::MainFile->distance = 99.9f;
  int held = -1;
  for (int f = 0; f < 60 * 40 && held < 0; ++f) {
    frames(1);
    ASSERT_TRUE(climax && runner);
    // A time scale of 0 means the panel is up. Unless its button is pressed, time stays stopped
    // and the runner does not get to the gates.
    if (engine::Time::timeScale() == 0.0f) engine.scene().find("Canvas")->getComponent<GameUIController>()->nextLevel();
    if (climax->lastScene) held = f;
  }
  ASSERT_GE(held, 0);
  // 480 frames for the camera to settle. The wait has to end before the return to the menu, which
  // takes the level's objects away.
  frames(8 * 60);
  ASSERT_TRUE(climax && runner);
  const float text = climax->LastText->transform().position().x;
  EXPECT_NEAR(camera->transform().position().x, text, 0.1f) << "the camera came to rest on the text";
  const auto* view = camera->getComponent<engine::Camera>();
  // orthographicSize is half the view's height, so this is half its width: a size of 5 at 16:9
  // would give about 8.9. With the camera resting on the text, text - halfWidth is the left edge
  // of the picture.
  const float halfWidth = view->orthographicSize() * view->aspect();
  const engine::Vec2 at = runner->transform().position();
  EXPECT_LT(at.x, text - 2.0f) << "left of the text";
  EXPECT_GT(at.x, text - halfWidth + 0.5f) << "and still in view";
  EXPECT_LT(at.y, view->orthographicSize() - 0.5f);
  EXPECT_TRUE(climax->LastText->activeInHierarchy());
}

}  // namespace
