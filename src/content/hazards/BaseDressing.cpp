#include "content/hazards/BaseDressing.h"

#include "content/hazards/HazardSpawners.h"
#include "content/world/BaseSets.h"

namespace content::hazards {
namespace {

Family hazardFamily(world::Family family) {
  switch (family) {
    case world::Family::Mountain: return Family::Mountain;
    case world::Family::Cliff: return Family::Cliff;
    case world::Family::Fog: return Family::Fog;
    case world::Family::Swamp: return Family::Swamp;
    case world::Family::Wood: return Family::Wood;
    case world::Family::Pipeline: return Family::Pipeline;
    case world::Family::Cave:
    case world::Family::Climax: return Family::Cave;
  }
  return Family::Mountain;
}

}  // namespace

void installBaseDressing() {
  world::setBaseDressing([](engine::GameObject& base, world::Family family, engine::Vec2 topMiddle) {
    addSecondLevelPlacer(base, hazardFamily(family), topMiddle);
  });
}

}  // namespace content::hazards
