/*
 * Sets up an engine with the game's scenes and a private data folder for each test, and plays
 * input on the menu's widgets by name. The input helpers script events for coming frames and then
 * run enough frames for them to arrive, so a test can check the result directly after the call.
 */
#include "MenuFixture.h"

#include "support/TempFolder.h"

#include <unistd.h>

#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/BrightnessControl.h"
#include "game/menus/MenuHooks.h"
#include "game/state/DataSaver.h"
#include "platform/DataFolder.h"

namespace menu_test {

MenuTest::MenuTest() {
  // Process id and test name together keep tests running side by side out of each other's saves.
  folder = std::filesystem::temp_directory_path() /
           ("farwend-menu-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  testing_support::removeTestFolder(folder);
  std::filesystem::create_directories(folder);
  platform::DataFolder::setOverride(folder);
  engine::Screen::setSize(1920, 1080);
  engine.system<engine::AudioSystem>();
  engine.system<engine::Physics>();
  permissions = &engine.installSystem<platform::PermissionService>(std::make_unique<platform::RecordingPermissionService>());
  // Hooks and the brightness factory are static and outlast a test, so they are cleared here and
  // again in the destructor.
  MenuHooks::clear();
  BrightnessControl::create = nullptr;
  content::registerScenes(engine);
}

MenuTest::~MenuTest() {
  BrightnessControl::create = nullptr;
  MenuHooks::clear();
  testing_support::removeTestFolder(folder);
}

// A failed ASSERT leaves only this function; the calling test goes on.
void MenuTest::saveRecord(const GameData& record) { ASSERT_TRUE(DataSaver::saveData(record)); }

void MenuTest::openMenu() {
  engine.loadScene(content::kMenuSceneIndex);
  frames(2);
}

// Looked up on every call, because openMenu() replaces the scene and an older reference would
// dangle.
MenuIUController& MenuTest::menu() { return *found("menuController").getComponent<MenuIUController>(); }
scenesloader& MenuTest::loader() { return *found("menuController").getComponent<scenesloader>(); }

engine::GameObject& MenuTest::found(const std::string& name) {
  engine::GameObject* o = engine.scene().find(name);
  // Throwing makes a misspelt or hidden widget fail the test by name instead of through a null
  // pointer.
  if (!o) throw std::runtime_error("no active object " + name);
  return *o;
}

// The flag changes as soon as the slide is ordered, before the panel has arrived.
bool MenuTest::panelIn() { return menu().panel->getComponent<engine::Animator>()->getBool("slide"); }
bool MenuTest::hintShown() { return menu().scrollobject->activeInHierarchy(); }

void MenuTest::tap(const std::string& name) {
  const engine::Vec2 at = found(name).getComponent<engine::RectTransform>()->screenRect().center();
  input().scriptTap(engine.time().frameCount + 1, at);
  frames(3);
}

void MenuTest::dragHint(float dx) {
  const engine::Vec2 from = found("scroller").getComponent<engine::RectTransform>()->screenRect().center();
  const std::int64_t lifted = input().scriptSwipe(engine.time().frameCount + 1, from, from + engine::Vec2{dx, 0.0f}, 4);
  // Runs one frame beyond the lift: lifted in frame 105 with 100 as the current one gives 6
  // frames.
  frames(static_cast<int>(lifted - engine.time().frameCount) + 1);
}

void MenuTest::pressBack() {
  input().scriptKey(engine.time().frameCount + 1, engine::Key::Escape, true);
  // The key is released again, so a later call counts as a new press.
  input().scriptKey(engine.time().frameCount + 2, engine::Key::Escape, false);
  frames(2);
}

int MenuTest::timesPlayed(const std::string& clip) const {
  int n = 0;
  for (const auto& record : const_cast<engine::Engine&>(engine).system<engine::AudioSystem>().playLog())
    if (record.clip == clip) ++n;
  return n;
}

void MenuTest::clearSounds() { engine.system<engine::AudioSystem>().clearPlayLog(); }

}  // namespace menu_test
