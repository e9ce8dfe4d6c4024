#pragma once
// The backdrop's artwork: mountain ranges, rounded hills, mesas, tree lines, skylines of
// chimneys, clouds and fog banks, each drawn across a tile of a given width centred on its
// pivot, so that two tiles side by side continue each other.
#include "content/world/ArtDice.h"
#include "content/world/WorldPalette.h"
#include "engine/render/Shape.h"

namespace content::world::art {

/// Jagged peaks from -width/2 to width/2, between `low` and `high` above `base`; with `cap`
/// the higher peaks wear a cap of `capColour`.
void range(engine::ShapeBuilder& b, float width, float base, float low, float high, int peaks, engine::Color colour,
           engine::Color shadeColour, bool cap, engine::Color capColour, Dice& dice);
/// Rounded hills along the tile.
void hills(engine::ShapeBuilder& b, float width, float base, float height, int count, engine::Color colour, Dice& dice);
/// Flat-topped mesas with banded faces, their tops lit by `cap`.
void mesas(engine::ShapeBuilder& b, float width, float base, float height, engine::Color body, engine::Color band,
           engine::Color cap, Dice& dice);
/// A line of pines or round trees standing on `base`.
void treeLine(engine::ShapeBuilder& b, float width, float base, float height, engine::Color colour, bool pines, Dice& dice);
/// Factory silhouettes: halls with lit windows, chimneys with warning lights and smoke.
void skyline(engine::ShapeBuilder& b, float width, float base, float height, engine::Color body, engine::Color chimney,
             engine::Color light, engine::Color smoke, Dice& dice);
/// A puffy cloud of `scale` centred on (x, y).
void cloud(engine::ShapeBuilder& b, float x, float y, float scale, engine::Color colour);
/// A soft bank of fog across the tile around `y`.
void fogBank(engine::ShapeBuilder& b, float width, float y, float height, engine::Color colour, Dice& dice);
/// Rock columns and hanging teeth of a cave's far wall.
void caveWall(engine::ShapeBuilder& b, float width, float base, float height, engine::Color colour, engine::Color light,
              Dice& dice);

}  // namespace content::world::art
