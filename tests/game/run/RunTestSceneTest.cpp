// The test scene plays itself: a minute of it must show every move and keep the runner alive.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "content/RunTestScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "platform/DataFolder.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"

namespace run_test {
namespace {

using RunTestScene = testing_support::EngineTest;

TEST_F(RunTestScene, AMinuteOfTheDemoRunsJumpsSlidesAndDivesWithoutADeath) {
  // The scene's player-info object reads the save file: a fresh folder, never the player's.
  const auto folder = std::filesystem::temp_directory_path() / ("farwend-run-scene-" + std::to_string(::getpid()));
  // The override must be in place before the scene opens, since the save file is read from it. The
  // process id in the name keeps parallel runs apart.
  platform::DataFolder::setOverride(folder);
  content::registerRunTestScene(engine.scenes());
  const auto* entry = engine.scenes().byName("test-run");
  ASSERT_NE(entry, nullptr);
  engine.openScene(entry->index, entry->name, entry->build);

  std::set<std::string> states;
  // 3600 frames at 1/60 s make the minute. The state is sampled after each frame, and the runner
  // is looked up anew and tested for null each time.
  for (int i = 0; i < 3600; ++i) {
    frames(1);
    if (auto* runner = charscript::script.get())
      states.insert(runner->gameObject().getComponent<engine::Animator>()->currentStateName());
  }
  charscript* runner = charscript::script.get();
  mainfile* controller = mainfile::MainFile.get();
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->levelfailed);
  EXPECT_TRUE(runner->enabled());
  // Each fixed step adds 0.0011 plus 6.4 / 20000 = 0.00032. At 50 steps a second that is 0.071, or
  // 4.26 after a minute; the tolerance leaves room for the speed rising with distance.
  EXPECT_NEAR(controller->distance, 60.0 * 0.071, 0.3) << "miles at the opening run speed";
  for (const char* s : {"run", "takeoff", "jump", "doublejump", "land", "slide", "sliding", "slideup", "airdive"})
    EXPECT_TRUE(states.count(s)) << s;

  const float runnerX = runner->transform().position().x;
  // Five percent below 60 s at 6.4 units a second is 364.8, so a runner that was held up for long
  // would fall short.
  EXPECT_GT(runnerX, 60.0f * 6.4f * 0.95f);
  EXPECT_NEAR(engine::Camera::main()->transform().position().x, runnerX + 2.5f, 0.2f);
  // The override is lifted before the folder it points to is deleted.
  platform::DataFolder::setOverride({});
  testing_support::removeTestFolder(folder);
}

}  // namespace
}  // namespace run_test
