// The level-0 scene as the game opens it: every object the run finds by name is there, the HUD
// canvas is created before anything starts and its controller has every slot it reads filled.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/Content.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "game/hud/GameUIController.h"
#include "game/hud/PWRcollectable.h"
#include "game/hud/magnetArea.h"
#include "game/menus/levelcompletedScript.h"
#include "game/menus/reviveScreenScript.h"
#include "game/menus/savemeanimscript.h"
#include "game/menus/tutorScript.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/run/touchInputScript.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/GameScenesFixture.h"

namespace {

class LevelScene : public testing_support::GameScenesTest {
 protected:
  LevelScene() : GameScenesTest("level") {}
  void open() {
    // The scene takes over at the end of the first frame; its behaviours start in the next.
    engine.loadScene(content::levelSceneIndex(0));
    frames(2);
  }
  // Reports a missing object by its name, which a bare null check at the call would not tell.
  engine::GameObject& found(const char* name) {
    engine::GameObject* o = engine.scene().find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
};

TEST_F(LevelScene, LevelZeroHoldsEveryObjectTheRunFindsByName) {
  open();
  engine::GameObject& camera = found("Main Camera");
  // Checked first because the next lines read child 0 by position.
  ASSERT_GT(camera.childCount(), 0u);
  // The position matters here as well as the name: mainscript has to stay the camera's first
  // child.
  EXPECT_EQ(camera.child(0).name(), "mainscript");
  EXPECT_NE(camera.child(0).getComponent<mainfile>(), nullptr);
  ASSERT_NE(mainfile::MainFile.get(), nullptr);
  EXPECT_EQ(mainfile::MainFile->level, 0);
  found("CHARACTER");
  found("cliffscript");
  found("powerUpsInits");
  found("playerinfo");
  EXPECT_EQ(engine.scene().find("canvasInit"), nullptr) << "it removes itself";
  ASSERT_NE(charscript::script.get(), nullptr);
  // The reference is filled only if the canvas was already there when the character looked for it,
  // so this also checks the order in which the scene wakes.
  EXPECT_NE(charscript::script->GameUI.get(), nullptr) << "the character found the HUD when it started";
  ASSERT_TRUE(charscript::script->magnet);
  EXPECT_NE(charscript::script->magnet->getComponent<magnetArea>(), nullptr);
}

TEST_F(LevelScene, TheHudHasEverySlotItReadsFilled) {
  open();
  engine::GameObject& canvas = found("Canvas");
  auto* hud = canvas.getComponent<GameUIController>();
  ASSERT_NE(hud, nullptr);
  for (const auto& slot : hud->UIobjects) {
    // An empty slot ends the test here, before its children are read.
    ASSERT_TRUE(slot);
    // The two images are taken by position, so a new child put in front of them would break the
    // lookup.
    ASSERT_GE(slot->childCount(), 2u);
    EXPECT_NE(slot->child(0).getComponent<engine::Image>(), nullptr);
    EXPECT_NE(slot->child(1).getComponent<engine::Image>(), nullptr);
  }
  for (const UiSprite& icon : hud->powerUpsIcon) EXPECT_FALSE(icon.polygons.empty());
  EXPECT_TRUE(hud->score && hud->bottomDistance && hud->distanceScroll && hud->helathbar && hud->healthIndic);
  EXPECT_TRUE(hud->x2 && hud->heartbeat && hud->levelcompleted && hud->levelComplete && hud->powerpanel);
  EXPECT_NE(hud->score->gameObject().getComponent<engine::Animator>(), nullptr);
  EXPECT_NE(hud->helathbar->gameObject().getComponent<engine::Animator>(), nullptr);
  EXPECT_NE(hud->healthIndic->gameObject().getComponent<touchInputScript>(), nullptr);
  // Guards the access by index that follows: the second swipe reader is found as child 1 and not
  // by name.
  ASSERT_GE(canvas.childCount(), 2u);
  EXPECT_NE(canvas.child(1).getComponent<touchInputScript>(), nullptr) << "the second swipe reader";
  EXPECT_EQ(canvas.getComponents<engine::AudioSource>().size(), 2u) << "the click and the run music";
  ASSERT_NE(playerinfo::PlayerInfo(), nullptr);
  // The same HUD, not merely some HUD: the player info and the canvas have to agree on one
  // controller.
  EXPECT_EQ(playerinfo::PlayerInfo()->controller.get(), hud);

  engine::GameObject& tutorial = found("tutorial");
  auto* tutor = tutorial.getComponent<tutorScript>();
  ASSERT_NE(tutor, nullptr);
  EXPECT_EQ(tutor->panels.size(), 5u);
}

TEST_F(LevelScene, PickupsOfTheLevelCarryTheirBehaviour) {
  open();
  // The pick-up spawner's templates were given the pick-up behaviour by the HUD content.
  playerinfo::data.firstplay = false;
  // The pickups arrive on game time, so the clock has to run whatever state the opening left it
  // in.
  engine::Time::setTimeScale(1.0f);
  int withBehaviour = 0;
  // Up to 360 frames, six seconds at sixty a second. The loop stops at the first pickup with the
  // behaviour, so the full wait is spent only when none turns up.
  for (int i = 0; i < 60 * 6; ++i) {
    frames(1);
    for (engine::GameObject* root : engine.scene().rootObjects())
      if (root->name() == "energyDots(Clone)" && root->childCount() > 0 &&
          root->child(0).getComponent<PWRcollectable>())
        ++withBehaviour;
    if (withBehaviour > 0) break;
  }
  EXPECT_GT(withBehaviour, 0);
}

// Follows one death from start to finish in a single scene: the health check notices it, the fade
// runs, the revive window stops time, and usex3option() sets the run going again. The frame counts
// between the steps follow that order, so a longer fade or wait in the game needs a longer wait
// here.
TEST_F(LevelScene, ADeathFadesTheRunnerAndOffersTheReviveWhichPutsItBackOnItsFeet) {
  open();
  playerinfo::data.firstplay = false;
  engine::Time::setTimeScale(1.0f);
  auto* hud = found("Canvas").getComponent<GameUIController>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->reviveWindow && hud->particlesDie && hud->fadeOverlay && hud->collectable && hud->lifetext);
  // Taken before the death, so that after the revive it tells whether this very object lived on or
  // was replaced by a new one.
  engine::Ref<engine::GameObject> first(engine.scene().find("CHARACTER"));
  // The tally is static and may hold deaths from earlier runs, so the test looks for an increase
  // of one and not for a fixed number.
  const int before = GameUIController::tally.deaths;
  charscript::script->health = 0.0f;
  frames(12);  // the next health check
  EXPECT_EQ(GameUIController::tally.deaths, before + 1);
  int sparks = 0;
  // Each comparison adds 1 or 0, so the sum is the number of particle objects at the scene's root.
  for (engine::GameObject* root : engine.scene().rootObjects()) sparks += root->name() == "particlesDie(Clone)";
  EXPECT_GT(sparks, 0) << "the fade sprays particles";
  // 150 frames are the 2.5 seconds at sixty a second; the last ten are a margin, 220 in all.
  frames(60 + 150 + 10);  // the fade, then 2.5 s
  ASSERT_TRUE(hud->reviveWindow->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(hud->lifetext->text(), "X2");
  EXPECT_EQ(hud->collectable->text(), "5");

  // Called directly on the HUD while time stands still, so the revive cannot depend on game time
  // to begin.
  hud->usex3option();
  frames(2);
  EXPECT_TRUE(first) << "the same runner goes on";
  EXPECT_FALSE(hud->reviveWindow->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(playerinfo::data.life, 3);
  EXPECT_TRUE(charscript::script->enabled());
  EXPECT_FALSE(charscript::script->shield) << "the shield protects the revived runner";
  engine::GameObject& canvas = found("Canvas");
  EXPECT_TRUE(hud->healthIndic->gameObject().getComponent<touchInputScript>()->enabled());
  // The scene has two swipe readers, one on the health indicator and one on the canvas's second
  // child. Exactly one may be on after the revive, since with both on a single swipe would reach
  // the character twice.
  EXPECT_FALSE(canvas.child(1).getComponent<touchInputScript>()->enabled()) << "one swipe stays one command";
}

// The carried points lose their fraction and are not rounded: 211.9 becomes 211, where rounding
// would give 212. The live points, the carried points and the text on the new HUD all have to
// agree on that number.
TEST_F(LevelScene, PassingLevelTwoWith211Point9PointsStartsLevelThreeWith211OnTheHud) {
  engine.loadScene(content::levelSceneIndex(2));
  frames(2);
  playerinfo::data.firstplay = false;
  auto* hud = found("Canvas").getComponent<GameUIController>();
  ASSERT_NE(hud, nullptr);
  // Written straight into the static points, so no play is needed to reach the score.
  playerinfo::realpoint = 211.9f;
  hud->nextLevel();
  frames(4);  // the load asked for, the level prepared, built, then woken
  // Asserted, because the checks below mean nothing while level two is still loaded.
  ASSERT_EQ(engine.scene().index(), content::levelSceneIndex(3));
  EXPECT_EQ(playerinfo::realpoint, 211.0f);
  EXPECT_EQ(playerinfo::carryforward, 211.0f);
  // Looked up again because the load replaced the canvas; the earlier pointer belongs to the scene
  // that is gone.
  auto* next = found("Canvas").getComponent<GameUIController>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->score->text(), "211") << "from the new scene's first frame";
  EXPECT_EQ(mainfile::MainFile->level, 3);
}

TEST_F(LevelScene, EachEndOfRunPanelComesInOnRealTimeThenShowsItsButtonsAndCounts) {
  open();
  playerinfo::data.firstplay = false;
  auto* hud = found("Canvas").getComponent<GameUIController>();
  ASSERT_NE(hud, nullptr);
  auto* revive = hud->reviveWindow->getComponent<reviveScreenScript>();
  ASSERT_NE(revive, nullptr);
  ASSERT_TRUE(revive->timeText && revive->savemescreen);
  // The game-over panel is reached through the revive screen, which holds the reference to it.
  engine::GameObject& gameOver = *revive->savemescreen;
  ASSERT_NE(gameOver.getComponent<savemeanimscript>(), nullptr);
  ASSERT_NE(hud->levelcompleted->getComponent<levelcompletedScript>(), nullptr);

  // Gives the count-ups something to count; with no points, \"0\" would be the right text and the
  // checks on it would prove nothing.
  playerinfo::realpoint = 500.0f;
  // With game time stopped, the panels can only come in and count on real time.
  engine::Time::setTimeScale(0.0f);
  for (engine::GameObject* panel : {hud->levelcompleted.get(), &gameOver, hud->reviveWindow.get()}) {
    SCOPED_TRACE(panel->name());
    engine::GameObject* buttons = panel->findChild("card")->findChild("buttons");
    ASSERT_NE(buttons, nullptr);
    panel->setActive(true);
    // The buttons are checked at three stages: hidden after 2 frames, shown with the card at full
    // size after 42, and the count under way after 52.
    frames(2);
    EXPECT_FALSE(buttons->activeSelf()) << "not before the panel has come in";
    frames(40);
    EXPECT_TRUE(buttons->activeSelf());
    // Exact equality on purpose: the card has to end at its full size, not just close to it.
    EXPECT_EQ(panel->findChild("card")->transform().localScale().x, 1.0f);
    frames(10);
    // A panel carrying neither counting script skips both blocks and is tested for its entrance
    // and buttons alone.
    if (auto* count = panel->getComponent<levelcompletedScript>()) {
      EXPECT_NE(count->txt->text(), "0") << "the count-up has begun";
    }
    if (auto* count = panel->getComponent<savemeanimscript>()) {
      EXPECT_NE(count->txt->text(), "0") << "the count-up has begun";
    }
    // Closed before the next one opens, so two panels are not up together.
    panel->setActive(false);
  }
}

TEST_F(LevelScene, EveryLevelSceneIsRegisteredAndOpensWithItsEndOfRunPanels) {
  // The levels load one after another in the same engine, so every step after the first also
  // replaces a level that was already running.
  for (int level = 0; level < content::kLevelCount; ++level) {
    SCOPED_TRACE(level);
    // Asserted before the load, so an unregistered level stops the test with its number in the
    // trace.
    ASSERT_NE(engine.scenes().byIndex(content::levelSceneIndex(level)), nullptr);
    engine.loadScene(content::levelSceneIndex(level));
    frames(2);
    EXPECT_EQ(engine.scene().name(), "level-" + std::to_string(level));
    ASSERT_NE(mainfile::MainFile.get(), nullptr);
    // MainFile is static, so this also shows that it points at the new level's object and not at
    // the one before.
    EXPECT_EQ(mainfile::MainFile->level, level);
    auto* hud = found("Canvas").getComponent<GameUIController>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->reviveWindow && hud->levelcompleted && hud->fadeOverlay && hud->particlesDie);
    // The overlay has to exist but stay switched off, or the level would open behind it.
    EXPECT_FALSE(hud->fadeOverlay->activeSelf());
  }
}

}  // namespace
