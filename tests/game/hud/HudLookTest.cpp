// The game's run HUD reads at a glance: the health bar's colour follows the health while time
// stands still, the red warning stays away until health is low, the boost badge keeps its plate
// when it takes an icon, and every tutorial title fits its card.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/Content.h"
#include "content/hud/Backing.h"
#include "content/levels/LevelScenes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/state/BoostIndex.h"
#include "game/state/DataSaver.h"
#include "platform/DataFolder.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"

namespace {

class HudLook : public testing_support::EngineTest {
 protected:
  // The process id in the name keeps test programs that run side by side out of one another's
  // saved records.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("farwend-hudlook-" + std::to_string(::getpid()));
  GameUIController* hud = nullptr;
  engine::GameObject* canvas = nullptr;

  // Opens level 0 as a player with the given record would find it. The data folder is redirected
  // before the record is saved, so the save lands in the temporary folder, and the record is saved
  // before the scene loads, so the level can start from it.
  void open(bool firstPlay) {
    std::filesystem::create_directories(folder);
    platform::DataFolder::setOverride(folder);
    GameData record;
    record.firstplay = firstPlay;
    DataSaver::saveData(record);
    engine.system<engine::AudioSystem>();
    engine.system<engine::Physics>();
    content::registerScenes(engine);
    engine.loadScene(content::levelSceneIndex(0));
    frames(3);
    canvas = engine.scene().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    hud = canvas->getComponent<GameUIController>();
  }
  void TearDown() override {
    platform::DataFolder::setOverride({});
    testing_support::removeTestFolder(folder);
  }
  // Writes the health again before each of the n frames, so whatever the run does to it in one
  // frame does not carry over into the next.
  void healthFor(float health, int n) {
    for (int i = 0; i < n; ++i) {
      charscript::script->health = health;
      frames(1);
    }
  }
};

TEST_F(HudLook, TheHealthBarChangesColourWhileTimeStandsStill) {
  open(false);
  engine::Animator* bar = hud->helathbar->gameObject().getComponent<engine::Animator>();
  ASSERT_NE(bar, nullptr);
  // Set after open() has run its frames: the ten frames behind each check then advance no game
  // time, and a bar that needs game time to change state would fail here.
  engine::Time::setTimeScale(0.0f);
  healthFor(20.0f, 10);
  EXPECT_TRUE(bar->isInState("low")) << bar->currentStateName();
  healthFor(80.0f, 10);
  EXPECT_TRUE(bar->isInState("healthy")) << bar->currentStateName();
}

TEST_F(HudLook, TheRedWarningStaysAwayUntilHealthIsLowThenGrows) {
  // The vignette is only dressed for frames that are drawn, as in a window.
  ASSERT_TRUE(engine.system<engine::Renderer>().useOffscreen(160, 90));
  open(false);
  auto* warning = hud->healthIndic->gameObject().getComponent<engine::CanvasGroup>();
  ASSERT_NE(warning, nullptr);
  // Starts below the lowest possible alpha, so the first comparison holds even for a fully
  // transparent warning.
  float last = -1.0f;
  // Health falls from row to row. At 95 and 41 the alpha has to be exactly 0, from 30 down it has
  // to be above 0, and it may not drop between rows; equal values pass, as 95 and 41 need.
  for (auto [health, seen] : {std::pair{95.0f, false}, {41.0f, false}, {30.0f, true}, {15.0f, true}, {1.0f, true}}) {
    SCOPED_TRACE(health);
    healthFor(health, 3);
    EXPECT_EQ(warning->alpha() > 0.0f, seen);
    EXPECT_GE(warning->alpha(), last);
    last = warning->alpha();
  }
}

TEST_F(HudLook, TheBadgeTakesItsIconOnTheImageAndKeepsItsPlate) {
  open(false);
  engine::GameObject& badge = hud->x2->gameObject();
  const auto plates = badge.getComponents<content::Backing>();
  ASSERT_FALSE(plates.empty());
  // A copy, taken before the icon changes, so the last check compares the plate with its earlier
  // colour and not with itself.
  const engine::Color plate = plates.front()->color();
  hud->imageanim(BoostIndex::doubleScore);
  EXPECT_EQ(UiSprite::of(*badge.getComponent<engine::Image>()), hud->powerUpsIcon[BoostIndex::doubleScore]);
  EXPECT_EQ(plates.front()->color(), plate);
}

TEST_F(HudLook, EveryTutorialTitleFitsItsBox) {
  open(true);
  engine::GameObject* tutorial = canvas->findChild("tutorial");
  ASSERT_NE(tutorial, nullptr);
  // Sheets without a card or a title are skipped, so the count at the end keeps the test from
  // passing when no title was measured.
  int titles = 0;
  for (std::size_t i = 0; i < tutorial->childCount(); ++i) {
    engine::GameObject* sheet = tutorial->child(i).findChild("card");
    engine::GameObject* title = sheet ? sheet->findChild("title") : nullptr;
    if (!title) continue;
    ++titles;
    const auto* text = title->getComponent<engine::Text>();
    const float box = title->getComponent<engine::RectTransform>()->sizeDelta().x;
    // Half a unit of slack for rounding: in a box 200 wide, a title of 200.5 still passes.
    EXPECT_LE(text->preferredSize().x, box + 0.5f) << text->text();
  }
  EXPECT_EQ(titles, 5);
}

}  // namespace
