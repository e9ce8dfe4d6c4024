/*
 * Builds the ground templates that the families' sequencers lay. A piece starts as a plan of walks
 * and gaps, is painted by finish in one or more artworks, and becomes a template through
 * pieceTemplate. build fills one GroundSet, groundSet keeps it per family, and groundSelector
 * hands its slots to a sequencer component when a selector is created. The dressing hook is shared
 * state read when a piece is created, so it may be set after the templates are built.
 */
#include "content/world/GroundSets.h"

#include <map>
#include <string>

#include "content/world/BridgePlanks.h"
#include "content/world/GroundArt.h"
#include "content/world/PieceKit.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldSorting.h"
#include "engine/core/GameObject.h"
#include "game/world/groundScriptSwamp.h"
#include "game/world/groundscript.h"
#include "game/world/groundscriptWood.h"

namespace content::world {
namespace {

namespace g = geometry;

std::uint32_t seedOf(Family family, int kind, int variant) {
  return static_cast<std::uint32_t>(family) * 1000u + static_cast<std::uint32_t>(kind) * 50u + static_cast<std::uint32_t>(variant);
}

std::string pieceName(Family family, const char* kind, int variant) {
  return std::string(familyName(family)) + " " + kind + " " + std::to_string(variant);
}

// A function-local static, so the hook exists from its first use, even if that comes during
// another file's static initialisation.
GroundDressing& dressing() {
  static GroundDressing hook;
  return hook;
}

// Looks the hook up as a piece is created instead of capturing it, so a later hook still reaches
// templates already made, and an empty one adds nothing. The width is copied because the plan
// itself is moved away.
void dressAs(PiecePlan& p, GroundRole role) {
  p.dress = [role, width = p.width](engine::GameObject& root) {
    if (const GroundDressing& hook = dressing()) hook(root, role, width);
  };
}

PiecePlan plan(std::string name, float width) {
  PiecePlan p;
  p.name = std::move(name);
  p.width = width;
  p.streamLayer = 15;
  p.sorting = sorting::kGround;
  return p;
}

/// Paints `variants` artworks of the plan and makes its template.
engine::TemplatePtr finish(PiecePlan p, Family family, int kind, int variant, int variants = 1, bool bridge = false) {
  // Walks, gaps and the under artwork must be set by now, since paintGround reads the plan. The
  // factor 7 keeps seeds of neighbouring variants apart for up to seven artworks: variant 0 with
  // six uses 0 to 5, variant 1 starts at 7.
  for (int v = 0; v < variants; ++v) p.arts.push_back(paintGround(p, family, seedOf(family, kind, variant * 7 + v), bridge));
  return pieceTemplate(std::move(p));
}

engine::TemplatePtr plainPiece(Family family, int variant, float width, int variants) {
  PiecePlan p = plan(pieceName(family, "ground", variant), width);
  p.walks = {{0.0f, width, g::kSurfaceY}};
  dressAs(p, GroundRole::Plain);
  return finish(std::move(p), family, 0, variant, variants);
}

/// Ground, then the first part of a gap `gap` wide at the right end.
engine::TemplatePtr cliffStart(Family family, int variant, float width, float gap) {
  PiecePlan p = plan(pieceName(family, "cliff start", variant), width);
  // Variant 0 is 5.0 wide with a gap of 1.2: ground from 0 to 3.8, gap from 3.8 to 5.0. As the gap
  // touches the right edge, its sensor runs on under the next piece.
  p.walks = {{0.0f, width - gap, g::kSurfaceY}};
  p.gaps = {{width - gap, width}};
  p.cliff = true;
  dressAs(p, GroundRole::CliffStart);
  return finish(std::move(p), family, 1, variant);
}

/// Gap, a platform rising from the depth, gap.
engine::TemplatePtr cliffConnect(Family family, int variant, float gapLeft, float platform, float gapRight, int variants = 1) {
  const float width = gapLeft + platform + gapRight;
  PiecePlan p = plan(pieceName(family, "cliff connect", variant), width);
  p.walks = {{gapLeft, gapLeft + platform, g::kSurfaceY}};
  p.gaps = {{0.0f, gapLeft}, {gapLeft + platform, width}};
  p.cliff = true;
  // The mountain-style sequencer lays these off the zero line: the chasm stays on it, drawn
  // behind the platform's pillar.
  p.underOnZeroLine = true;
  // Needs the gaps set above, and has to come before finish, because paintGround leaves out the
  // depth of a plan whose chasm is drawn apart.
  p.under = paintChasm(p, family);
  p.underSorting = sorting::kGround - 1;
  return finish(std::move(p), family, 2, variant, variants);
}

/// The last part of a gap `gap` wide, then ground.
engine::TemplatePtr cliffEnd(Family family, int variant, float width, float gap) {
  PiecePlan p = plan(pieceName(family, "cliff end", variant), width);
  p.walks = {{gap, width, g::kSurfaceY}};
  p.gaps = {{0.0f, gap}};
  p.cliff = true;
  // No dressing here: GroundRole covers plain pieces and cliff starts, not cliff ends.
  return finish(std::move(p), family, 3, variant);
}

/// A chasm spanned by a bridge: walkable all along, a kill sensor deep under the deck.
engine::TemplatePtr bridge(Family family) {
  constexpr float width = 7.0f;
  PiecePlan p = plan(pieceName(family, "bridge", 0), width);
  p.walks = {{0.0f, 1.1f, g::kSurfaceY}, {5.9f, width, g::kSurfaceY}};
  // The sensor is widened by 0.2 on both sides, to 1.2 and 5.8, which still lies within the deck
  // from 1.1 to 5.9.
  p.gaps = {{1.4f, 5.6f}};
  // The deck takes the plan's one dress slot, so the dressing hook is not called for bridges.
  p.dress = plankDeck(family, 1.1f, 5.9f);
  return finish(std::move(p), family, 4, 0, 3, true);
}

GroundSet build(Family family) {
  GroundSet set;
  for (int i = 0; i < 6; ++i) {
    const float f = static_cast<float>(i);
    set.cliff1[static_cast<std::size_t>(i)] = cliffStart(family, i, 5.0f + 0.2f * f, 1.2f + 0.08f * f);
    // The right gap's factor (i * 3) % 6 alternates between 0 and 3, giving 0.9 and 1.08 while the
    // left gap and the platform grow steadily.
    set.cliffcon[static_cast<std::size_t>(i)] =
        cliffConnect(family, i, 0.9f + 0.07f * f, 1.6f + 0.16f * f, 0.9f + 0.06f * static_cast<float>((i * 3) % 6));
    // (i * 5) % 6 yields 0, 5, 4, 3, 2, 1, so from the second piece on the gap shrinks from 1.4 to
    // 1.08 as the width grows.
    set.cliff2[static_cast<std::size_t>(i)] = cliffEnd(family, i, 4.5f + 0.3f * f, 1.0f + 0.08f * static_cast<float>((i * 5) % 6));
    // Variant numbers start at 1 because the ordinary piece below uses 0 of the same kind, for
    // both its name and its seeds.
    set.plain[static_cast<std::size_t>(i)] = plainPiece(family, i + 1, 5.0f + 0.5f * f, 2);
  }
  set.ordinary = plainPiece(family, 0, 6.0f, 6);
  set.bridge = bridge(family);
  // Variants 9 and 10 keep names and seeds clear of the six connecting pieces above.
  set.connect = cliffConnect(family, 9, 1.0f, 2.0f, 1.0f, 4);
  // The swamp's extra gap piece: a mossy stump to hop on between two gaps.
  set.space = cliffConnect(family, 10, 0.9f, 1.3f, 0.9f, 3);
  return set;
}

}  // namespace

void setGroundDressing(GroundDressing hook) { dressing() = std::move(hook); }

// Map nodes do not move when other families are added, so the returned reference stays valid; the
// selectors' lambdas rely on that.
const GroundSet& groundSet(Family family) {
  static std::map<Family, GroundSet> sets;
  auto it = sets.find(family);
  if (it == sets.end()) it = sets.emplace(family, build(family)).first;
  return it->second;
}

engine::TemplatePtr groundSelector(Family family) {
  static std::map<Family, engine::TemplatePtr> selectors;
  if (auto it = selectors.find(family); it != selectors.end()) return it->second;
  const GroundSet& set = groundSet(family);
  const std::string name = std::string(familyName(family)) + " ground selector";
  engine::TemplatePtr selector;
  if (family == Family::Swamp) {
    selector = engine::makeTemplate(name, [&set](engine::GameObject& root) {
      auto& s = root.addComponent<groundScriptSwamp>();
      s.cliff1 = set.cliff1;
      // The swamp's sequencer takes the first four plain pieces; the wood's takes all six.
      s.orgrnd = {set.plain[0], set.plain[1], set.plain[2], set.plain[3]};
      s.cliffcon = set.connect;
      s.cliffspace2 = set.space;
      s.cliff2 = set.cliff2;
    });
  } else if (family == Family::Wood) {
    selector = engine::makeTemplate(name, [&set](engine::GameObject& root) {
      auto& s = root.addComponent<groundscriptWood>();
      s.cliff1 = set.cliff1;
      s.orgrnd = set.plain;
      s.cliffcon = set.connect;
      s.cliff2 = set.cliff2;
    });
  } else {
    selector = engine::makeTemplate(name, [&set](engine::GameObject& root) {
      auto& s = root.addComponent<groundscript>();
      s.ordinary = set.ordinary;
      s.bidge = set.bridge;
      s.cliff1 = set.cliff1;
      s.cliffcon = set.cliffcon;
      s.cliff2 = set.cliff2;
    });
  }
  selectors.emplace(family, selector);
  return selector;
}

engine::TemplatePtr climaxGround() {
  static const engine::TemplatePtr piece = [] {
    // Painted as variant 20, so its seeds start at 140, beyond the 0 to 43 of the family's other
    // plain pieces.
    PiecePlan p = plan(pieceName(Family::Climax, "ground", 0), 8.0f);
    p.walks = {{0.0f, 8.0f, g::kSurfaceY}};
    p.markerInset = g::kSlowStreamInset;
    return finish(std::move(p), Family::Climax, 0, 20, 4);
  }();
  return piece;
}

}  // namespace content::world
