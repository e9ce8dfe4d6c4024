// The run's end on the HUD: the death sequence, the revive with its price and video prompt, and
// the three ways out of a level scene with their saves and the loading overlay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "HudFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/Vibration.h"
#include "game/run/touchInputScript.h"
#include "game/state/DataSaver.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "support/TempFolder.h"

namespace hud_test {
namespace {

namespace fs = std::filesystem;

/// Stand-in scenes: the menu (0) and the level scenes record that they were opened.
void registerStandIns(engine::Engine& engine) {
  for (int index = 0; index <= 9; ++index)
    engine.scenes().add(index, "stand-in " + std::to_string(index),
                        [](engine::Scene& scene) { scene.createObject("stand-in"); });
}

/// Reads the progress image at the moment the old scene goes.
struct SwitchWatcher : engine::System {
  explicit SwitchWatcher(engine::Engine&) {}
  engine::Ref<engine::Image> bar;
  float fillAtSwitch = -1.0f;
  void sceneUnloading(engine::Engine&, engine::Scene&) override {
    if (bar) fillAtSwitch = bar->fillAmount();
  }
};

class RunEnd : public HudTest {
 protected:
  RunEnd() {
    folder_ = fs::temp_directory_path() / ("farwend-runend-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    platform::DataFolder::setOverride(folder_);
    registerStandIns(engine);
  }
  ~RunEnd() override { testing_support::removeTestFolder(folder_); }

  /// The run scene with the revive window, its prompt (under an animated holder), the lives and
  /// price texts, the loading overlay and a death particle with a body.
  void scene() {
    runScene();
    characterObject->addComponent<engine::SpriteRenderer>(engine::Shape{});
    window = &object("reviveWindow", canvas);
    window->setActive(false);
    ui->reviveWindow.reset(window);
    engine::GameObject& holder = object("videoOffer", canvas);
    holderAnimator = &holder.addComponent<engine::Animator>(std::make_shared<engine::AnimatorController>("idle"));
    asker = &object("lifeasker", &holder);
    asker->setActive(false);
    ui->lifeasker.reset(asker);
    ui->collectable.reset(&object("lives", canvas).addComponent<engine::Text>());
    ui->lifetext.reset(&object("price", canvas).addComponent<engine::Text>());
    engine::GameObject& overlay = object("fadeOverlay", canvas);
    ui->loadlogo.reset(&object("bar", &overlay).addComponent<engine::Image>());
    ui->tipText.reset(&object("tip", &overlay).addComponent<engine::Text>());
    overlay.setActive(false);
    ui->fadeOverlay.reset(&overlay);
    ui->particlesDie = engine::makeTemplate("particlesDie", [](engine::GameObject& o) {
      o.addComponent<engine::Rigidbody>().setGravityScale(0.0f);
    });
  }

  /// Kills the runner through its health and waits for the revive window.
  void dieAndWaitForTheWindow() {
    runner->health = 0.0f;
    for (int i = 0; i < 60 * 6 && !window->activeSelf(); ++i) frames(1);
    ASSERT_TRUE(window->activeSelf());
  }

  int particles() const {
    int n = 0;
    for (engine::GameObject* root : const_cast<engine::Engine&>(engine).scene().rootObjects())
      n += root->name() == "particlesDie(Clone)" && !root->isMarkedForDestroy();
    return n;
  }

  /// The record in the save file, or nothing when there is no file.
  /// The record in the file once every save asked for is written.
  std::optional<GameData> saved() const {
    DataSaver::finishWrites();
    if (!fs::exists(folder_ / DataSaver::fileName)) return std::nullopt;
    return DataSaver::getData();
  }

  fs::path folder_;
  engine::GameObject* window = nullptr;
  engine::GameObject* asker = nullptr;
  engine::Animator* holderAnimator = nullptr;
};

TEST_F(RunEnd, TheDeathFadesTheRunnerWithAParticleAFrameThenTheWindowStopsTime) {
  scene();
  runner->health = 0.0f;
  framesUntilMultipleOf(11);
  frames(1);
  auto* sprite = characterObject->getComponent<engine::SpriteRenderer>();
  EXPECT_LT(sprite->alpha(), 1.0f);
  EXPECT_FALSE(canvas->child(1).getComponent<touchInputScript>()->enabled());
  frames(9);
  EXPECT_EQ(particles(), 10) << "one particle a frame";
  EXPECT_NEAR(sprite->alpha(), 1.0f - 10.0f / 60.0f, 0.01f);
  EXPECT_FALSE(window->activeSelf());

  // The fade takes a second; two and a half more, and the window opens over a stopped world.
  seconds(1.0 + 2.5 - 10.0 / 60.0 - 0.1);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_LE(sprite->alpha(), 0.0f);
  seconds(0.2);
  EXPECT_TRUE(window->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  seconds(0.1);
  EXPECT_EQ(particles(), 0) << "each lives two seconds";
}

TEST_F(RunEnd, TheLivesTableOfTwoRevives) {
  scene();
  ASSERT_EQ(playerinfo::data.life, 5);
  dieAndWaitForTheWindow();
  EXPECT_EQ(ui->collectable->text(), "5");
  EXPECT_EQ(ui->lifetext->text(), "X2");
  EXPECT_FALSE(asker->activeSelf());
  ui->usex3option();
  frames(1);
  EXPECT_EQ(playerinfo::data.life, 3);
  EXPECT_FALSE(window->activeSelf());

  dieAndWaitForTheWindow();
  EXPECT_EQ(ui->lifetext->text(), "X4");
  EXPECT_TRUE(asker->activeSelf()) << "3 lives do not cover 4: the video prompt shows";
  EXPECT_FALSE(holderAnimator->enabled());
  ui->usex3option();
  frames(1);
  EXPECT_EQ(playerinfo::data.life, 3) << "refused";
  EXPECT_TRUE(window->activeSelf());

  // A rewarded video credits two lives and re-evaluates the prompt.
  playerinfo::data.life += 2;
  ui->useVideooption(playerinfo::data.life);
  EXPECT_FALSE(asker->activeSelf());
  EXPECT_TRUE(holderAnimator->enabled());
  ui->usex3option();
  frames(1);
  EXPECT_EQ(playerinfo::data.life, 1);
  EXPECT_EQ(ui->reviveCost(), 6);
}

TEST_F(RunEnd, TwoDeathsInOneFrameStartOneSequence) {
  scene();
  int buzzes = 0;
  Vibration::defaultShort = [&] { ++buzzes; };
  const int before = GameUIController::tally.deaths;
  // Empty health and a fall below the view in the same check.
  runner->health = 0.0f;
  characterObject->transform().setPosition({characterObject->transform().position().x, -6.0f});
  framesUntilMultipleOf(11);
  frames(5);
  EXPECT_EQ(GameUIController::tally.deaths, before + 1);
  EXPECT_EQ(particles(), 5);
  EXPECT_EQ(buzzes, 1) << "one short vibration";
  Vibration::defaultShort = nullptr;
}

TEST_F(RunEnd, ARevivePutsTheFallenRunnerBackAtItsStartingHeightUnderTheShield) {
  scene();
  const float startHeight = runner->defaultPos;
  runner->health = 0.0f;
  dieAndWaitForTheWindow();
  // Through the ground and down: the revive finds the runner far below, ahead of where it died.
  characterObject->transform().setPosition({42.0f, -30.0f});
  ui->usex3option();
  EXPECT_NEAR(characterObject->transform().position().x, 42.0f, 1e-4f);
  EXPECT_NEAR(characterObject->transform().position().y, startHeight, 1e-4f);
  EXPECT_TRUE(runner->enabled());
  EXPECT_EQ(runner->health, 100.0f);
  EXPECT_EQ(characterObject->getComponent<engine::SpriteRenderer>()->alpha(), 1.0f);
  EXPECT_FALSE(runner->shield) << "the shield runs";
  EXPECT_TRUE(ui->slots().isact[0]);
  EXPECT_EQ(ui->slots().item[0], 0);
  EXPECT_FALSE(controller->levelfailed);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(ui->healthIndic->gameObject().getComponent<touchInputScript>()->enabled());
}

TEST_F(RunEnd, ARevivedRunnerOverAGapIsCarriedAheadToGroundItCanLandOn) {
  scene();
  engine::destroy(*engine.find("ground"));
  ground(-20.0f, 40.0f);
  ground(45.0f, 3000.0f);
  frames(1);
  dieAndWaitForTheWindow();
  characterObject->transform().setPosition({42.0f, -30.0f});
  ui->usex3option();
  const float x = characterObject->transform().position().x;
  EXPECT_GE(x, 45.3f);
  EXPECT_LE(x, 46.0f);
  EXPECT_NEAR(characterObject->transform().position().y, runner->defaultPos, 1e-4f);
  seconds(1.0);
  EXPECT_GT(characterObject->transform().position().y, -2.5f) << "it stands";
}

// The world runs on while the runner dies, so a runner that fell just before the level-complete
// board may have slid on under it: revived short of the board it still has to reach it, revived
// beyond it the level is passed.
TEST_F(RunEnd, ARunnerRevivedBeyondTheBoardHasPassedIt) {
  scene();
  playerinfo::data.life = 20;
  controller->levelpassed = true;
  frames(1);  // the board goes up 13 units ahead
  const engine::GameObject* board = nullptr;
  for (engine::GameObject* root : engine.scene().rootObjects())
    if (root->name() == "levelComplete(Clone)") board = root;
  ASSERT_NE(board, nullptr);
  const float boardX = board->transform().position().x;
  for (const auto& [revivedAt, passed] : {std::pair{boardX - 3.0f, false}, std::pair{boardX + 4.0f, true}}) {
    GameUIController::showlevelpassed = false;
    dieAndWaitForTheWindow();
    characterObject->transform().setPosition({revivedAt, -30.0f});
    ui->usex3option();
    EXPECT_EQ(GameUIController::showlevelpassed, passed) << "revived at " << revivedAt - boardX << " from the board";
    frames(2);
  }
}

TEST_F(RunEnd, OnlyLeavingTheSceneWritesTheFileAndRestartStartsThePriceAgain) {
  scene();
  dieAndWaitForTheWindow();
  ui->usex3option();
  frames(1);
  EXPECT_FALSE(saved()) << "a revive does not save";
  EXPECT_EQ(ui->reviveCost(), 4);

  playerinfo::data.level = 2;
  ui->restart();
  EXPECT_EQ(ui->reviveCost(), 2);
  ASSERT_TRUE(saved());
  EXPECT_EQ(saved()->life, 3);
  frames(2);
  EXPECT_EQ(engine.scene().index(), 3) << "the level played, again";
}

TEST_F(RunEnd, EachWayOutSavesBeforeItLoads) {
  struct Case {
    const char* name;
    std::function<void(GameUIController&)> leave;
    int scene;
  };
  const Case cases[] = {{"menu", [](GameUIController& hud) { hud.mainMenu(); }, 0},
                        {"next", [](GameUIController& hud) { hud.nextLevel(); }, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.openScene(1, "level", [](engine::Scene&) {});
    DataSaver::finishWrites();
    fs::remove(folder_ / DataSaver::fileName);
    scene();
    playerinfo::data.life = 9;
    c.leave(*ui);
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->life, 9);
    frames(2);
    EXPECT_EQ(engine.scene().index(), c.scene);
  }
  DataSaver::finishWrites();
    fs::remove(folder_ / DataSaver::fileName);
  engine.openScene(1, "level", [](engine::Scene&) {});
  scene();
  playerinfo::data.life = 7;
  engine.quit();
  ASSERT_TRUE(saved()) << "quitting saves";
  EXPECT_EQ(saved()->life, 7);
}

TEST_F(RunEnd, TheLoadShowsTheOverlayAtOnceAndFillsTheBarBeforeTheSwitch) {
  scene();
  auto& watcher = engine.installSystem<SwitchWatcher>(std::make_unique<SwitchWatcher>(engine));
  watcher.bar = ui->loadlogo;
  ui->restart();
  EXPECT_TRUE(ui->fadeOverlay->activeSelf());
  EXPECT_FALSE(ui->tipText->text().empty());
  EXPECT_EQ(ui->loadlogo->fillAmount(), 0.0f);
  ui->restart();  // a second press while loading changes nothing
  frames(2);
  EXPECT_EQ(watcher.fillAtSwitch, 1.0f);
  EXPECT_EQ(engine.scene().name(), "stand-in 1");
}

TEST_F(RunEnd, AtTheLastLevelNextLevelHandsTheSceneToTheClimax) {
  levelController(100.2f, 8);
  ground();
  character();
  hud();
  frames(2);
  object("powerUpsInits");
  object("milesstonesInit");
  charscript::runFriction = 0.01f;
  controller->levelpassed = true;
  GameUIController::showlevelpassed = true;
  engine::Time::setTimeScale(0.0f);
  levelPanel->setActive(true);

  ui->nextLevel();
  EXPECT_EQ(ui->sceneLoad(), nullptr) << "nothing is loaded";
  frames(1);
  EXPECT_EQ(engine.find("powerUpsInits"), nullptr);
  EXPECT_EQ(engine.find("milesstonesInit"), nullptr);
  EXPECT_EQ(charscript::runFriction, 0.0f) << "health no longer drains";
  EXPECT_FALSE(levelPanel->activeSelf());
  EXPECT_FALSE(GameUIController::showlevelpassed);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->bottomDistance->enabled());
  EXPECT_LT(controller->distance, 0.1f) << "the distance starts again from 0";
  frames(30);
  EXPECT_EQ(engine.scene().name(), "empty") << "the scene stays";
}

}  // namespace
}  // namespace hud_test
