/*
 * Registers a scene made of the ordinary level 7 plus one extra object that stands in for the
 * player at the level-complete panel. Its behaviour changes the shared player record and the run's
 * distance once, then polls the HUD each frame, so the level itself is built as usual.
 */
#include "content/climax/ClimaxTestScene.h"

#include "content/levels/LevelScenes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "game/hud/GameUIController.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"

namespace content::climax {
namespace {

/// Miles before the last boundary where the scene starts.
constexpr float kStartDistance = 99.7f;

class ClimaxPilot final : public engine::Behaviour {
 protected:
  // After the record is loaded, before the tutorial looks at it.
  void awake() override { playerinfo::data.firstplay = false; }
  void start() override {
    if (mainfile* controller = mainfile::MainFile.get()) controller->distance = kStartDistance;
  }
  void update() override {
    engine::GameObject* canvas = engine::findObject("Canvas");
    auto* hud = canvas ? canvas->getComponent<GameUIController>() : nullptr;
    // Goes on only while game time stands still and the panel is showing. No press is remembered,
    // so a later panel is answered in the same way.
    if (!hud || engine::Time::timeScale() != 0.0f || !hud->levelcompleted || !hud->levelcompleted->activeSelf()) return;
    hud->nextLevel();
  }
};

}  // namespace

void registerClimaxTestScene(engine::SceneRegistry& registry) {
  registry.add(kClimaxTestScene, "climax-finale", [](engine::Scene& scene) {
    buildLevelScene(scene, 7);
    scene.createObject("climax pilot").addComponent<ClimaxPilot>();
  });
}

}  // namespace content::climax
