// The closing climax as the cave finale plays it: the climax object's parts, and its pacing in
// the real level-7 scene from the last level boundary to the menu.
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
#include "game/run/mainfile.h"
#include "game/run/charscript.h"
#include "game/state/playerinfo.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

namespace {

class FinaleScene : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("farwend-finale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    platform::DataFolder::setOverride(folder_);
    engine.system<engine::AudioSystem>();
    engine.system<engine::Physics>();
    content::registerScenes(engine);
    engine.scenes().add(content::levelSceneIndex(7), "level-7-test", [](engine::Scene& s) { content::buildLevelScene(s, 7); });
    engine.loadScene(content::levelSceneIndex(7));
    frames(2);
    playerinfo::data.firstplay = false;
    engine::Time::setTimeScale(1.0f);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  engine::GameObject* stage() { return mainfile::MainFile ? mainfile::MainFile->climaxControl.get() : nullptr; }
  std::filesystem::path folder_;
};

TEST_F(FinaleScene, Explore) {
  ASSERT_NE(stage(), nullptr);
  climaxControl* climax = stage()->getComponent<climaxControl>();
  ASSERT_NE(climax, nullptr);
  mainfile::MainFile->distance = 99.9f;
  engine::GameObject* runner = engine.scene().find("CHARACTER");
  bool handed = false;
  engine::Ref<climaxControl> alive(climax);
  bool was[4] = {};
  for (int f = 0; f < 60 * 70; ++f) {
    frames(1);
    if (!alive) { fprintf(stderr, "scene %d at %d\n", engine.scene().index(), f); break; }
    if (!handed && engine::Time::timeScale() == 0.0f) {
      fprintf(stderr, "panel at %d x=%.2f\n", f, runner->transform().position().x);
      handed = true;
      engine::Time::setTimeScale(1.0f);
      if (auto* hud = engine.scene().find("Canvas")->getComponent<GameUIController>()) { if (hud->levelcompleted) hud->levelcompleted->setActive(false);}
      mainfile::MainFile->distance = 0.0f;
      charscript::runFriction = 0.0f;
    }
    bool now[4] = {climax->charInClimax, climax->charmove, climax->chartoCredit, climax->lastScene};
    for (int k = 0; k < 4; ++k) if (now[k] != was[k]) { was[k] = now[k];
      fprintf(stderr, "f=%d flag%d=%d runner=(%.2f,%.2f) stage=%.2f gates=%zu\n", f, k, now[k], runner->transform().position().x, runner->transform().position().y, stage()->transform().position().x, stage()->child(0).getComponents<engine::BoxCollider>().size()); }
    if (f % 120 == 0 || (f > 640 && f < 740 && f % 6 == 0)) { int moving = 0; for (auto* p : stage()->getComponentsInChildren<climaxParticleScript>()) moving += p->move; fprintf(stderr, "f=%d runner=(%.2f,%.2f) cam=%.2f moving=%d\n", f, runner->transform().position().x, runner->transform().position().y, engine.scene().find("Main Camera")->transform().position().x, moving); }
  }
}

}  // namespace
