#include "content/hazards/BaseDressing.h"

#include "content/hazards/HazardSpawners.h"
#include "content/hazards/PickupTemplates.h"
#include "content/world/BaseSets.h"
#include "content/world/GroundSets.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"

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

/// The normal formation's eleven dots span 5 units: it rides on plain pieces that hold it.
constexpr float kNormalFormationWidth = 5.5f;

}  // namespace

void installBaseDressing() {
  world::setBaseDressing([](engine::GameObject& base, world::Family family, engine::Vec2 topMiddle) {
    addSecondLevelPlacer(base, hazardFamily(family), topMiddle);
  });
  // A formation whose flag is down would remove itself as soon as its piece starts (in the
  // frame the piece is laid, before the HUD can raise the flag): such pieces are built without
  // one, which keeps dozens of idle dots from being made and dropped with every piece.
  world::setGroundDressing([](engine::GameObject& piece, world::GroundRole role, float width) {
    if (role == world::GroundRole::CliffStart && bonusscript::timeData)
      addLargeFormation(piece, {0.0f, 0.0f});
    else if (role == world::GroundRole::Plain && width >= kNormalFormationWidth && bonusscriptnormal::timeData)
      addNormalFormation(piece, {0.5f, 0.0f});
  });
}

}  // namespace content::hazards
