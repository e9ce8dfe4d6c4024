#pragma once
// The pieces screen icons are drawn from: convex polygons in an image's rect (0..1 across and
// up), one colour per icon. The HUD's and the menu's icons share them.
#include <vector>

#include "engine/core/Math.h"
#include "game/hud/UiSprite.h"

namespace content::glyph_kit {

using Polygon = std::vector<engine::Vec2>;

/// An icon of one colour made of convex parts.
UiSprite glyph(engine::Color color, std::vector<Polygon> parts);
/// A circle of `r` around `c` as a convex polygon.
Polygon disc(engine::Vec2 c, float r, int segments = 20);
/// A straight stroke of width `w` from `a` to `b`.
Polygon stroke(engine::Vec2 a, engine::Vec2 b, float w);
/// The axis-aligned rectangle from (x0, y0) to (x1, y1).
Polygon rect(float x0, float y0, float x1, float y1);
/// A ring segment between radii r0 and r1 from `from` to `to` degrees, in `pieces` quads.
void arc(std::vector<Polygon>& out, engine::Vec2 c, float r0, float r1, float from, float to, int pieces);

}  // namespace content::glyph_kit
