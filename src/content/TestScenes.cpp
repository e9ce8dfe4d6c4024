/*
 * Gathers the test scenes behind one registration call: the engine demo is built here from plain
 * objects and a small rotating behaviour, while the others add themselves through their own
 * functions.
 */
#include "content/TestScenes.h"

#include "content/RenderDemoScene.h"
#include "content/RunTestScene.h"
#include "content/hazards/HazardTestScenes.h"
#include "content/hud/HudTestScenes.h"
#include "content/UiDemoScene.h"
#include "content/climax/ClimaxTestScene.h"
#include "content/world/WorldTestScenes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace content {
namespace {

/// Turns its object slowly: enough to show the frame loop is alive.
class Spinner final : public engine::Behaviour {
 public:
  explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}

 protected:
  void update() override {
    // Scaling by the frame's duration keeps the speed in degrees per second at any frame rate.
    transform().setLocalRotation(transform().localRotation() + speed_ * engine::Time::deltaTime());
  }

 private:
  float speed_;
};

void buildEngineDemo(engine::Scene& scene) {
  scene.createObject("Main Camera");
  for (int i = 0; i < 8; ++i) {
    engine::GameObject& o = scene.createObject("spinner");
    // Eight objects stand 2 units apart from x -7 to 7, centred on the origin.
    o.transform().setPosition({-7.0f + 2.0f * static_cast<float>(i), 0.0f});
    // Speeds climb from 30 to 135 degrees per second, so neighbours visibly drift out of step.
    o.addComponent<Spinner>(30.0f + 15.0f * static_cast<float>(i));
  }
}

}  // namespace

void registerTestScenes(engine::SceneRegistry& registry) {
  registry.add(kEngineDemoScene, "engine-demo", buildEngineDemo);
  registerRenderDemoScene(registry);
  registerUiDemoScene(registry);
  registerRunTestScene(registry);
  registerWorldTestScenes(registry);
  registerHazardTestScenes(registry);
  registerHudTestScenes(registry);
  climax::registerClimaxTestScene(registry);
}

}  // namespace content
