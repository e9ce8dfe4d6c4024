#pragma once
// Small drawing helpers shared by the hazard artwork: outlined spikes, warning stripes, toothed
// discs and star outlines, all in local units on a ShapeBuilder.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace content::hazards::art {

/// A spike standing on (x, y): `width` at its foot, `height` tall, its tip `lean` units to the
/// side. Drawn over a dark outline, its left face lit and its right face in shade.
void spike(engine::ShapeBuilder& b, engine::Vec2 foot, float width, float height, engine::Color lit,
           engine::Color shade, float lean = 0.0f);

/// A spike pointing along `direction` (unit vector) from `foot`.
void spikeToward(engine::ShapeBuilder& b, engine::Vec2 foot, engine::Vec2 direction, float width, float length,
                 engine::Color lit, engine::Color shade);

/// A yellow and black warning band filling the rectangle centred on `center`.
void warningBand(engine::ShapeBuilder& b, engine::Vec2 center, float width, float height);

/// A closed star outline around the origin: `points` tips at `outer`, notches at `inner`,
/// turned by `degrees`.
std::vector<engine::Vec2> star(int points, float outer, float inner, float degrees = 0.0f);

/// A saw disc: a toothed rim, a lighter face, a ring and a red hub, centred on `center`.
void sawDisc(engine::ShapeBuilder& b, engine::Vec2 center, float radius, engine::Color blade, engine::Color edge,
             engine::Color face);

/// Outline points moved by `offset`.
std::vector<engine::Vec2> moved(std::vector<engine::Vec2> points, engine::Vec2 offset);

/// A polygon clipped to the vertical strip left <= x <= right.
std::vector<engine::Vec2> clipToStrip(const std::vector<engine::Vec2>& polygon, float left, float right);

}  // namespace content::hazards::art
