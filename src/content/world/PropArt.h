#pragma once
// Small scenery drawn onto pieces: trees, rocks, plants, crystals, lanterns and yard clutter.
// Each stands on its base point (x, y) and grows upward, in the family's palette.
#include "content/world/ArtDice.h"
#include "content/world/WorldPalette.h"
#include "engine/render/Shape.h"

namespace content::world::art {

void pine(engine::ShapeBuilder& b, float x, float y, float height, const Palette& p, float tint = 0.0f);
void roundTree(engine::ShapeBuilder& b, float x, float y, float height, const Palette& p, Dice& dice);
void deadTree(engine::ShapeBuilder& b, float x, float y, float height, const Palette& p, Dice& dice);
void boulder(engine::ShapeBuilder& b, float x, float y, float size, const Palette& p, Dice& dice);
void tuft(engine::ShapeBuilder& b, float x, float y, engine::Color colour, float size = 1.0f);
void flower(engine::ShapeBuilder& b, float x, float y, const Palette& p);
void reeds(engine::ShapeBuilder& b, float x, float y, const Palette& p, Dice& dice);
void mushroom(engine::ShapeBuilder& b, float x, float y, float size, const Palette& p);
void fern(engine::ShapeBuilder& b, float x, float y, float size, const Palette& p);
void crystal(engine::ShapeBuilder& b, float x, float y, float size, engine::Color body, engine::Color light, Dice& dice);
void stalagmite(engine::ShapeBuilder& b, float x, float y, float width, float height, const Palette& p);
void stalactite(engine::ShapeBuilder& b, float x, float y, float width, float length, const Palette& p);
void lantern(engine::ShapeBuilder& b, float x, float y, const Palette& p);
void cactus(engine::ShapeBuilder& b, float x, float y, float height, const Palette& p);
void barrel(engine::ShapeBuilder& b, float x, float y, const Palette& p);
void crate(engine::ShapeBuilder& b, float x, float y, float size, const Palette& p);
void post(engine::ShapeBuilder& b, float x, float bottom, float top, float width, const Palette& p);
/// A soft round glow: rings of the colour fading out.
void glow(engine::ShapeBuilder& b, float x, float y, float radius, engine::Color colour, float strength = 0.35f);

}  // namespace content::world::art
