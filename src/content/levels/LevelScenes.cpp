/*
 * Assembles a whole level scene from its number, in a fixed order: camera, world, hazards, climax,
 * runner, then the HUD starter. The camera is what the parts share: the world rig, the spawners
 * and the runner are all built with it, and its first child is where the level controller is
 * looked up. Registration ties each level number to a build callback and a prepare callback.
 */
#include "content/levels/LevelScenes.h"

#include <string>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/PlayerInfoObject.h"
#include "content/RunCamera.h"
#include "content/climax/ClimaxStage.h"
#include "content/levels/LevelLight.h"
#include "content/hazards/HazardSpawners.h"
#include "content/hazards/WorldLife.h"
#include "content/hud/RunHudCanvas.h"
#include "content/world/Backdrops.h"
#include "content/world/WorldFamily.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "game/hud/canvasInit.h"
#include "game/hud/magnetArea.h"
#include "game/run/CamScript.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Scene;

/// The view starts centred on the world's origin, the runner 2.5 units left of its centre.
constexpr float kStartX = -CamScript::lead;

// Levels 6 and 7 both reach the default, so the finale meets the cave's hazards.
hazards::Family hazardFamilyOf(int level) {
  switch (level) {
    case 0: return hazards::Family::Mountain;
    case 1: return hazards::Family::Cliff;
    case 2: return hazards::Family::Fog;
    case 3: return hazards::Family::Swamp;
    case 4: return hazards::Family::Wood;
    case 5: return hazards::Family::Pipeline;
    default: return hazards::Family::Cave;
  }
}

/// Returns the obstacle spawner, which the finale's climax retires.
GameObject& addHazards(GameObject& camera, int level) {
  GameObject& obstacles = hazards::mountObstacleSpawner(camera, hazardFamilyOf(level));
  hazards::mountPickupSpawner(camera);
  return obstacles;
}

GameObject& addCharacter(Scene& scene, GameObject& camera) {
  GameObject& runner = placeCharacter(scene, {kStartX, world::geometry::kSurfaceY}, &camera);
  // The magnet circle tells the pick-ups it touches to fly in.
  if (charscript* script = runner.getComponent<charscript>(); script && script->magnet)
    script->magnet->addComponent<magnetArea>();
  // The camera script is used without a check, so the camera must carry a CamScript before the
  // runner is added.
  camera.getComponent<CamScript>()->player.reset(&runner);
  return runner;
}

void addCanvasInit(Scene& scene, int level) {
  scene.createObject("canvasInit").addComponent<canvasInit>().canvas = runHudCanvas(level);
}

/// The backdrop, the streamed world with its riders, and ground under the view to start on.
world::WorldRig addWorld(Scene& scene, GameObject& camera, int level) {
  // Two families are in play on the finale: the rig and the runway take Climax, while the backdrop
  // is dressed as Cave. On other levels both are the same.
  const world::Family family = world::familyOfLevel(level);
  const bool finale = family == world::Family::Climax;
  const world::Family looks = finale ? world::Family::Cave : family;
  const world::Backdrop backdrop = world::buildBackdrop(scene, camera, looks, finale);
  const world::WorldRig rig = world::buildWorldRig(scene, camera, family, &backdrop);
  addLevelLight(camera, level);
  const auto* view = camera.getComponent<engine::Camera>();
  // The orthographic size is half the view's height, so times the aspect it gives half the width.
  // With a size of 5 and an aspect of 1.6 that is 8, and the runway starts 10 units left of the
  // camera, 2 beyond the view's edge.
  const float halfWidth = view->orthographicSize() * view->aspect();
  world::layRunway(scene, family, camera.transform().position().x - halfWidth - 2.0f, rig.aheadX);
  // The streams go to the controller on the finale alone; elsewhere its sdf is left as it was.
  if (auto* controller = camera.child(0).getComponent<mainfile>(); controller && finale) controller->sdf.reset(rig.streams);
  return rig;
}

/// The finale's climax object: the level controller switches it on at level 8, and it wakes the
/// world's climax stretch and end-of-game switch and retires the obstacle spawner.
void addClimax(Scene& scene, GameObject& camera, const world::WorldRig& rig, GameObject& obstacles) {
  auto* controller = camera.child(0).getComponent<mainfile>();
  // A rig without a climax ends the work here, which lets the scene builder call this for any
  // level.
  if (!controller || !rig.climax) return;
  controller->climaxControl.reset(&climax::buildClimaxStage(scene, {rig.climax, rig.endSwitch, {&obstacles}}));
}

}  // namespace

void buildLevelScene(Scene& scene, int level) {
  applyLayerTable();
  addPlayerInfo(scene);
  // The run starts at the miles the earlier levels add up to: level 3 starts at three times
  // milesPerLevel. The restart code measures a life from the same product, so the two must agree.
  GameObject& camera = placeRunCamera(scene, static_cast<float>(level) * mainfile::milesPerLevel, level);
  // This has to come before addWorld, which reads the camera's x to find where the runway begins.
  camera.transform().setPosition({0.0f, 0.0f});
  const world::WorldRig rig = addWorld(scene, camera, level);
  GameObject& obstacles = addHazards(camera, level);
  addClimax(scene, camera, rig, obstacles);
  // The runner is created while the arguments are evaluated, so it exists by the time the world
  // life is attached.
  hazards::addWorldLife(camera, addCharacter(scene, camera), hazardFamilyOf(level));
  addCanvasInit(scene, level);
}

// Takes the family from the same lookup as the build, so what is readied matches what addWorld
// asks for.
void prepareLevelScene(int level) { world::prepareWorld(world::familyOfLevel(level)); }

void registerLevelScenes(engine::SceneRegistry& registry) {
  // The callbacks capture the level by value, because they are called after this loop's variable
  // is gone.
  for (int level = 0; level < kLevelCount; ++level)
    registry.add(
        levelSceneIndex(level), "level-" + std::to_string(level), [level](Scene& scene) { buildLevelScene(scene, level); },
        [level] { prepareLevelScene(level); });
}

}  // namespace content
