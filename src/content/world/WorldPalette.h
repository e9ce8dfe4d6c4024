#pragma once
// One palette per terrain family: every piece, base and backdrop of a family takes its colours
// from here, so a family reads as one place.
#include "content/world/WorldFamily.h"
#include "engine/core/Math.h"

namespace content::world {

struct Palette {
  // Sky, sun and the backdrop rows, far to near.
  engine::Color skyTop, skyHorizon, sun;
  engine::Color far, farShade, farCap;
  engine::Color mid, midShade;
  engine::Color nearRow, nearShade;
  engine::Color cloud;
  // Ground: the lip, the top band, the soil and its depth, exposed rock.
  engine::Color lip, top, soil, soilDeep, rock, rockShade;
  // Plants, accents (flowers, crystals, lanterns), worked wood or steel, water, the depth of a
  // gap, fog.
  engine::Color foliage, foliageLight, bark;
  engine::Color accent, accentLight;
  engine::Color timber, timberShade;
  engine::Color water, abyss, fog;
};

/// The palette of a family.
const Palette& paletteOf(Family family);

/// `c` darkened (amount < 0) or lightened (amount > 0) by up to 1.
engine::Color shade(engine::Color c, float amount);

}  // namespace content::world
