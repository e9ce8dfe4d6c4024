#include <gtest/gtest.h>

#include <filesystem>

#include "MenuFixture.h"
#include "content/levels/LevelScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/levellocker.h"
#include "game/menus/levelless.h"
#include "game/menus/levelmore.h"
#include "game/run/mainfile.h"
#include "game/state/DataSaver.h"
#include "support/ScriptedRandom.h"

namespace {

using menu_test::MenuTest;

/// Looks at the loading screen after the frame's routines, before a new scene can take over.
class LoadingWatch final : public engine::System {
 public:
  explicit LoadingWatch(scenesloader& loader, engine::AudioSource& music)
      : bar_(loader.loadlogo.get()), overlay_(loader.fadeOverlay.get()), music_(&music) {}
  void animate(engine::Engine&, float) override {
    if (bar_) fill = bar_->fillAmount();
    if (overlay_) alpha = overlay_->alpha();
    if (music_) volume = music_->volume();
  }
  float fill = -1.0f, alpha = -1.0f, volume = -1.0f;

 private:
  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::Image> overlay_;
  engine::Ref<engine::AudioSource> music_;
};

TEST_F(MenuTest, PlaySavesFirstEvenWhenNothingChangedAndOpensTheLevel) {
  openMenu();
  DataSaver::finishWrites();
  std::filesystem::remove(*DataSaver::savePath());
  tap("play");
  DataSaver::finishWrites();  // saves are written on the writer thread
  EXPECT_TRUE(std::filesystem::exists(*DataSaver::savePath()));
  frames(2);  // the level prepared, then built: it opens in the next frame
  EXPECT_EQ(engine.scene().name(), "level-0");
}

TEST_F(MenuTest, TheLoaderShowsTheOverlayAtOnceAndHandsOverInTheStepThatSeesTheLoadHeldBack) {
  openMenu();
  auto& watch = engine.installSystem<LoadingWatch>(
      std::make_unique<LoadingWatch>(loader(), *found("menuController").getComponents<engine::AudioSource>()[1]));
  loader().loadPresentlevel();
  EXPECT_TRUE(loader().fadeOverlay->gameObject().activeSelf());
  EXPECT_EQ(loader().fadeOverlay->alpha(), 0.0f);
  EXPECT_EQ(loader().loadlogo->fillAmount(), 0.0f);
  EXPECT_FALSE(loader().tipText->text().empty());
  EXPECT_EQ(engine.scene().name(), "menu");
  // Our engine readies the level's lasting parts in the next frame and builds it in the one
  // after, so the look after those two frames sees 0.9: the bar fills, the overlay takes its
  // alpha from the progress, the music has begun to fade, and the loader lets the level in; it
  // replaces the menu at the end of the next frame (a scene is never built and woken in one
  // frame).
  frames(1);
  EXPECT_EQ(watch.fill, 0.0f) << "prepared, not built yet";
  frames(1);
  EXPECT_FLOAT_EQ(watch.fill, 1.0f);
  EXPECT_NEAR(watch.alpha, 0.9f / 0.89f, 1e-4f);
  EXPECT_LT(watch.volume, 0.5f);
  EXPECT_EQ(engine.scene().name(), "menu");
  frames(1);
  EXPECT_EQ(engine.scene().name(), "level-0");
}

TEST_F(MenuTest, TipsAreDrawnFromTheWholeTable) {
  for (int index : {0, static_cast<int>(DataSaver::tips.size()) - 1}) {
    SCOPED_TRACE(index);
    openMenu();
    testing_support::ScopedScriptedRandom random;
    (*random).pushInts({index});
    loader().loadlevel(content::levelSceneIndex(0));
    EXPECT_EQ(loader().tipText->text(), DataSaver::tips[static_cast<std::size_t>(index)]);
    EXPECT_EQ((*random).intsLeft(), 0u);
    frames(3);
  }
}

TEST_F(MenuTest, ASceneThatIsNotBuiltIsNotLoadedAndTheMenuStaysUsable) {
  openMenu();
  loader().loadlevel(content::levelSceneIndex(8));  // past the last level: no such scene
  EXPECT_FALSE(loader().loading());
  EXPECT_FALSE(loader().fadeOverlay->gameObject().activeSelf());
  frames(3);
  EXPECT_EQ(engine.scene().name(), "menu");
}

TEST_F(MenuTest, LevelsAboveTheHighestUnlockedAreLockedAndDoNotReact) {
  for (int reallevel : {0, 3, 7}) {
    SCOPED_TRACE(reallevel);
    GameData record;
    record.reallevel = reallevel;
    saveRecord(record);
    openMenu();
    menu().level();
    frames(1);
    auto& locks = *menu().levelobj->getComponent<levellocker>();
    for (int j = 0; j < levellocker::levelCount; ++j) {
      const bool open = j <= reallevel;
      EXPECT_EQ(locks.images[static_cast<std::size_t>(j)]->getComponent<engine::Button>()->enabled(), open) << j;
      EXPECT_EQ(locks.HideImages[static_cast<std::size_t>(j)]->activeSelf(), !open) << j;
    }
  }
}

TEST_F(MenuTest, ALockedLevelButtonIgnoresATapAndAnOpenOneStartsItsLevel) {
  openMenu();
  openSidePanel();
  tap("levelButton");
  tap("level 1");
  EXPECT_EQ(engine.scene().name(), "menu");
  EXPECT_FALSE(loader().loading());
  tap("level 0");
  frames(2);
  EXPECT_EQ(engine.scene().name(), "level-0");
}

TEST_F(MenuTest, TheLevelStepsKeepTheLevelWithinTheRunsLevels) {
  struct Case {
    int from;
    bool up;
    int expected;
  };
  for (const Case c : {Case{3, true, 4}, Case{3, false, 2}, Case{8, true, 8}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.from);
    engine.openScene(99, "steps", [](engine::Scene&) {});
    engine::GameObject& holder = object("mainscript");
    auto& controller = holder.addComponent<mainfile>();
    engine::GameObject& button = object("step");
    LevelStep& step = c.up ? static_cast<LevelStep&>(button.addComponent<levelmore>())
                           : static_cast<LevelStep&>(button.addComponent<levelless>());
    controller.setEnabled(false);  // its own update would recompute the level from the distance
    frames(1);
    controller.level = c.from;
    step.onPointerDown({});
    EXPECT_EQ(controller.level, c.expected);
  }
}

}  // namespace
