/*
 * Maps a terrain family to its palette material and returns a reference to that constant, not a
 * copy; a value outside the enumeration falls through to the mountain material.
 */
#include "content/hazards/Family.h"

#include "content/hazards/HazardPalette.h"

namespace content::palette::hazards {

const Material& materialOf(content::hazards::Family family) {
  using content::hazards::Family;
  switch (family) {
    case Family::Mountain: return mountain;
    case Family::Cliff: return cliff;
    case Family::Fog: return fog;
    case Family::Swamp: return swamp;
    case Family::Wood: return wood;
    case Family::Pipeline: return pipeline;
    case Family::Cave: return cave;
  }
  return mountain;
}

}  // namespace content::palette::hazards
