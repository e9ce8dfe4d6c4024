#pragma once
// Builds a streamed piece from its plan: the stream collider on the root (what the spawner's
// line and the clean-up trigger see), walkable surfaces, gap kill sensors and the cliff-probe
// sensor as children, and the artwork. A plan may carry several artworks of the same geometry;
// successive copies take them in turn, so a single template slot still varies along the run
// without drawing from the game's random source.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Shape.h"

namespace content::world {

/// A walkable stretch of a piece, local x from..to, its top at `top`.
struct Walk {
  float from, to, top;
};
/// A stretch of a piece with no ground under it.
struct Gap {
  float from, to;
};

struct PiecePlan {
  std::string name;
  /// From the pivot (left edge) to the right edge.
  float width = 6.0f;
  /// How far short of the right edge the stream collider stops: the overlap the next piece
  /// gets. A stream checked every 0.2 s needs more than 0.2 s of travel at the top speed.
  float markerInset = 0.25f;
  /// The layer of the root's stream collider: 11..16 for streams, 20 for raised bases (whose
  /// collider is then also the walkable slab).
  int streamLayer = 15;
  std::vector<Walk> walks;
  std::vector<Gap> gaps;
  /// Carries the cliff-probe sensor (layer 21) over its whole width.
  bool cliff = false;
  /// A raised base: the root's collider is the walkable slab (top at `baseTop`) instead of the
  /// tall stream marker.
  bool base = false;
  float baseTop = 0.0f;
  /// False for loose scenery that no line or clean-up trigger needs to see (it must then
  /// remove itself, for example with a soloContentRemover).
  bool collider = true;
  /// Artworks drawn on the root, taken in turn; at least one.
  std::vector<std::shared_ptr<const engine::Shape>> arts;
  int sorting = 0;
  /// Optional artwork in front of the character, on a child.
  std::shared_ptr<const engine::Shape> front;
  /// Optional artwork behind the ground, on a child: the legs of a raised piece, which reach
  /// down out of sight, so over ground they stand in it and over a gap they go down into it.
  std::shared_ptr<const engine::Shape> under;
  int underSorting = -1;
  /// The under artwork stays on the zero line whatever height the piece is laid at.
  bool underOnZeroLine = false;
  /// Optional extra dressing of each copy (a base's obstacle placer, a soloContentRemover...).
  std::function<void(engine::GameObject&)> dress;
};

/// The template of a plan.
engine::TemplatePtr pieceTemplate(PiecePlan plan);

/// A scenery piece with no colliders but its stream marker (woods, ceilings).
PiecePlan sceneryPlan(std::string name, float width, int streamLayer, std::vector<std::shared_ptr<const engine::Shape>> arts,
                      int sorting);

}  // namespace content::world
