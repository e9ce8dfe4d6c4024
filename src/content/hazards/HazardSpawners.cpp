/*
 * Hangs the spawners on the camera as child objects, so they travel ahead of the view, and gives
 * raised base pieces a placer of their own. The family decides both which spawning script is added
 * and which probe lines go with it, and the script's templates are assigned as soon as it is
 * added. Placers don't involve the camera: they are attached to a piece while it is being built.
 */
#include "content/hazards/HazardSpawners.h"

#include "content/hazards/AirHazards.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/hazards/PickupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/hazards/Clf2ndBaseObsInit.h"
#include "game/hazards/ClfObsInit.h"
#include "game/hazards/FhObsinit.h"
#include "game/hazards/Fog2ndObsInit.h"
#include "game/hazards/FogObsInit.h"
#include "game/hazards/MtObsInit.h"
#include "game/hazards/WDObInit.h"
#include "game/hazards/Wd2NdObsInit.h"
#include "game/hazards/pipelineOBSinit.h"
#include "game/hazards/powerupinit.h"
#include "game/world/cliffcheck.h"
#include "game/world/pipecheck.h"

namespace content::hazards {
namespace {

using engine::GameObject;

template <class P>
void addProbe(GameObject& spawner, const char* name, const ProbeLine& line) {
  GameObject& probe = spawner.scene().createObject(name, &spawner);
  probe.transform().setLocalPosition(line.from);
  // The end is a child of the probe, so it takes the difference of the two points: the default
  // cliff line from (-1.5, -3.3) to (1.5, -3.3) puts it at (3, 0). Moving the probe therefore
  // moves the whole line.
  GameObject& end = spawner.scene().createObject("end", &probe);
  end.transform().setLocalPosition(line.to - line.from);
  probe.addComponent<P>().endI.reset(&end);
}

template <class S>
void fill(GameObject& spawner, Family family) {
  auto& s = spawner.addComponent<S>();
  s.obj = groundObstacles(family);
  s.obj2 = secondLevelObstacles(family);
}

}  // namespace

GameObject& mountObstacleSpawner(GameObject& camera, Family family, const ProbeLines& lines) {
  GameObject& spawner = camera.scene().createObject("obstacleSpawner", &camera);
  spawner.transform().setLocalPosition({kSpawnerAhead, 0.0f});
  switch (family) {
    case Family::Pipeline:
      // Creation order is child order: the base probe behind comes first, the one ahead second and
      // the footing last, so a new probe belongs after these.
      addProbe<pipecheck>(spawner, "pipescript", lines.baseBehind);
      addProbe<pipecheck>(spawner, "pipescript2", lines.baseAhead);
      addProbe<cliffcheck>(spawner, "footing", lines.cliff);
      fill<FhObsinit>(spawner, family);
      break;
    case Family::Cliff:
      addProbe<cliffcheck>(spawner, "cliffscript", lines.cliff);
      fill<ClfObsInit>(spawner, family);
      break;
    case Family::Fog:
      addProbe<cliffcheck>(spawner, "footing", lines.cliff);
      fill<FogObsInit>(spawner, family);
      break;
    case Family::Swamp:
    case Family::Wood:
      addProbe<cliffcheck>(spawner, "cliffscript", lines.cliff);
      addProbe<pipecheck>(spawner, "basescript", lines.baseAhead);
      fill<WDObInit>(spawner, family);
      break;
    case Family::Mountain:
    case Family::Cave:
      addProbe<cliffcheck>(spawner, "cliffscript", lines.cliff);
      // Only the ground set is assigned here, so fill, which also sets obj2, is not used.
      spawner.addComponent<MtObsInit>().obj = groundObstacles(family);
      break;
  }
  return spawner;
}

GameObject& mountPickupSpawner(GameObject& camera) {
  GameObject& host = camera.scene().createObject("powerUpsInits", &camera);
  host.transform().setLocalPosition({kSpawnerAhead, 0.0f});
  auto& spawner = host.addComponent<powerupinit>();
  spawner.energyDot = energyDot();
  spawner.usualpwrObj = boostSlots();
  spawner.airHurt = airHazards();
  return host;
}

GameObject* addSecondLevelPlacer(GameObject& piece, Family family, engine::Vec2 localTop) {
  GameObject* placer = nullptr;
  // The object is made only when a case calls this, so mountain and cave pieces gain no empty
  // child and the caller gets null.
  auto make = [&]() -> GameObject& {
    placer = &piece.scene().createObject("obstaclePlacer", &piece);
    placer->transform().setLocalPosition(localTop);
    return *placer;
  };
  switch (family) {
    case Family::Pipeline: make().addComponent<pipelineOBSinit>(); break;
    case Family::Cliff: make().addComponent<Clf2ndBaseObsInit>(); break;
    case Family::Fog: make().addComponent<Fog2ndObsInit>(); break;
    case Family::Swamp:
    case Family::Wood: make().addComponent<Wd2NdObsInit>(); break;
    case Family::Mountain:
    case Family::Cave: break;
  }
  return placer;
}

}  // namespace content::hazards
