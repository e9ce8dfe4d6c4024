#include "content/world/WorldFamily.h"

namespace content::world {

const char* familyName(Family family) {
  switch (family) {
    case Family::Mountain: return "mountain";
    case Family::Cliff: return "cliff";
    case Family::Fog: return "fog";
    case Family::Swamp: return "swamp";
    case Family::Wood: return "wood";
    case Family::Pipeline: return "pipeline";
    case Family::Cave: return "cave";
    case Family::Climax: return "climax";
  }
  return "mountain";
}

Family familyOfLevel(int level) {
  // Level 7 is the cave finale: cave streams until its climax stretch takes over.
  return kFamilies[static_cast<std::size_t>(level < 0 ? 0 : level > 7 ? 7 : level)];
}

}  // namespace content::world
