/*
 * Mounts a level's ambience in one call: the camera takes the spawner, sounds and rain, the runner
 * the plank sensor.
 */
#include "content/hazards/WorldLife.h"

#include "content/hazards/HazardSounds.h"
#include "content/hazards/Milestones.h"
#include "content/world/BridgePlanks.h"
#include "engine/core/GameObject.h"

namespace content::hazards {

bool rainsIn(Family family) { return family == Family::Fog || family == Family::Swamp; }

void addWorldLife(engine::GameObject& camera, engine::GameObject& runner, Family family) {
  installHazardSilencer();
  mountMilestoneSpawner(camera);
  mountContactSounds(camera);
  world::addPlankSensor(runner);
  // Families other than Fog and Swamp stay dry.
  if (rainsIn(family)) mountRain(camera);
}

}  // namespace content::hazards
