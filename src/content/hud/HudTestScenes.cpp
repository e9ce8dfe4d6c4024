/*
 * Registers scenes that each build level 0 and add a stager, which brings the HUD into one chosen
 * state. The stager looks for the HUD and the runner every frame and counts only frames that have
 * both. In two of the stages it holds the health from the first such frame; the one-time set-up
 * waits for the fiftieth.
 */
#include "content/hud/HudTestScenes.h"

#include "content/levels/LevelScenes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/BoostIndex.h"

namespace content {
namespace {

enum class Stage { Look, Low, Pause, Settings };

/// Sets the HUD up for its picture once the run is under way, and holds the health there.
class HudStager final : public engine::Behaviour {
 public:
  explicit HudStager(Stage stage) : stage_(stage) {}

 protected:
  void update() override {
    auto* hudObject = engine::findObject("Canvas");
    GameUIController* hud = hudObject ? hudObject->getComponent<GameUIController>() : nullptr;
    charscript* runner = charscript::script.get();
    if (!hud || !runner) return;
    // Written every frame, so a hit or a drain during the run does not last. 41 lies in the bar's
    // yellow band between 30 and 60, 12 in the red one below 30.
    if (stage_ == Stage::Look || stage_ == Stage::Low) runner->health = stage_ == Stage::Look ? 41.0f : 12.0f;
    // Equality makes the set-up run once: later frames count past 50.
    if (++frames_ != kSetUpFrame) return;
    switch (stage_) {
      case Stage::Look:
        for (int boost : {BoostIndex::shield, BoostIndex::magnet, BoostIndex::doubleScore}) hud->generate(boost);
        // Half-way through the level, so the progress track shows the run so far.
        if (mainfile* controller = mainfile::MainFile.get()) controller->distance = 6.3f;
        break;
      case Stage::Low: break;
      case Stage::Pause: hud->pause(); break;
      case Stage::Settings: {
        // The settings open from the pause screen, so the run is paused first.
        hud->pause();
        engine::GameObject* panel = hud->pauseScreen ? hud->pauseScreen->findChild("pause panel") : nullptr;
        engine::GameObject* settings = hud->pauseScreen ? hud->pauseScreen->findChild("settings") : nullptr;
        hud->settingsFrom(panel);
        hud->settingsTo(settings);
        break;
      }
    }
  }

 private:
  static constexpr int kSetUpFrame = 50;
  Stage stage_;
  int frames_ = 0;
};

void add(engine::SceneRegistry& registry, int index, const char* name, Stage stage) {
  // The stage is captured by value because the builder can run after add has returned.
  registry.add(index, name, [stage](engine::Scene& scene) {
    buildLevelScene(scene, 0);
    scene.createObject("hudStager").addComponent<HudStager>(stage);
  });
}

}  // namespace

void registerHudTestScenes(engine::SceneRegistry& registry) {
  add(registry, kHudLookScene, "hud-look", Stage::Look);
  add(registry, kHudLowScene, "hud-low", Stage::Low);
  add(registry, kHudPauseScene, "hud-pause", Stage::Pause);
  add(registry, kHudSettingsScene, "hud-settings", Stage::Settings);
}

}  // namespace content
