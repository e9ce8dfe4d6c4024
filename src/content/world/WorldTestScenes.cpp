/*
 * Registers two scene builders per world family, both running buildWorldScene. That function
 * places the camera first, because the character, backdrop and rig are built around it, and lays
 * the runway last, up to the x the finished rig reports. The drive flag chooses between a driver
 * that moves the camera and a character with a pilot.
 */
#include "content/world/WorldTestScenes.h"

#include <string>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/RunCamera.h"
#include "content/world/Backdrops.h"
#include "content/world/WorldFamily.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldRig.h"
#include "content/world/WorldTestPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "game/run/CamScript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"

namespace content {
namespace {

using world::Family;
namespace g = world::geometry;

constexpr float kCameraHeight = 0.0f;

int levelOf(Family family) { return static_cast<int>(family); }

/// Where the run starts: inside the family's level, and for the finale just short of level 8.
float startDistance(Family family) {
  const int level = levelOf(family);
  // A family with value 2 starts at 2 * 12.5 + 0.5 = 25.5, half a mile into its level; the finale
  // starts 0.4 short of 8 * 12.5 = 100.
  return family == Family::Climax ? 99.6f : static_cast<float>(level) * 12.5f + 0.5f;
}

void buildWorldScene(engine::Scene& scene, Family family, bool drive) {
  applyLayerTable();
  scene.createObject("playerinfo").addComponent<playerinfo>();
  engine::GameObject& camera = placeRunCamera(scene, startDistance(family), levelOf(family));
  camera.transform().setPosition({0.0f, kCameraHeight});
  if (drive) {
    camera.addComponent<world::WorldRunDriver>();
  } else {
    engine::GameObject& runner = placeCharacter(scene, {-CamScript::lead, g::kSurfaceY}, &camera);
    camera.getComponent<CamScript>()->player.reset(&runner);
    scene.createObject("pilot").addComponent<world::WorldTestPilot>();
  }
  const bool finale = family == Family::Climax;
  // The finale borrows the cave's backdrop, while the rig still gets Climax so that it adds the
  // climax stretch.
  const Family looks = finale ? Family::Cave : family;
  const world::Backdrop backdrop = world::buildBackdrop(scene, camera, looks, finale);
  const world::WorldRig rig = world::buildWorldRig(scene, camera, family, &backdrop);
  const float halfWidth = camera.getComponent<engine::Camera>()->orthographicSize() * camera.getComponent<engine::Camera>()->aspect();
  // The camera stands at x 0, so the ground begins 2 units beyond the left edge of the view.
  world::layRunway(scene, family, -halfWidth - 2.0f, rig.aheadX);

  auto* controller = camera.child(0).getComponent<mainfile>();
  if (finale && controller) {
    controller->sdf.reset(rig.streams);
    controller->climaxControl.reset(rig.climax);
  }
}

}  // namespace

void registerWorldTestScenes(engine::SceneRegistry& registry) {
  int index = kWorldTestScenesFirst;
  for (Family family : world::kFamilies) {
    const std::string name = std::string("world-") + world::familyName(family);
    // Captured by value, so the builder does not depend on the loop variable when it runs later.
    registry.add(index++, name, [family](engine::Scene& scene) { buildWorldScene(scene, family, false); });
    registry.add(index++, name + "-drive", [family](engine::Scene& scene) { buildWorldScene(scene, family, true); });
  }
}

}  // namespace content
