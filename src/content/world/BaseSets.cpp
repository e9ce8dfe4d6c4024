/*
 * Makes the templates of the raised second level: ledges, decks on legs and pipe runs. Each
 * builder paints its art with a Dice seeded from the piece's own numbers, fills a PiecePlan and
 * passes it to pieceTemplate; most plans start in basePlan, which also ties in the hook kept by
 * setBaseDressing. Art that stands on or in the slab goes into the plan's arts, while legs and
 * risers go into its under shape, sorted behind the ground. The accessors at the end build a set
 * when it is first asked for and then return the same static set.
 */
#include "content/world/BaseSets.h"

#include <map>
#include <string>

#include "content/world/ArtDice.h"
#include "content/world/PieceKit.h"
#include "content/world/PropArt.h"
#include "content/world/TerrainArt.h"
#include "content/world/WorldGeometry.h"
#include "content/world/WorldPalette.h"
#include "content/world/WorldSorting.h"
#include "game/world/soloContentRemover.h"

namespace content::world {
namespace {

namespace g = geometry;
using art::Dice;
using engine::ShapeBuilder;

// A function-local static exists from its first use, so the hook can be set while other files'
// statics are still being initialised. The reference is mutable because setBaseDressing assigns
// through it.
BaseDressing& dressing() {
  static BaseDressing hook;
  return hook;
}

// Fills in what all walkable bases share; callers still have to add arts, and under with its
// sorting where the piece has legs.
PiecePlan basePlan(std::string name, float width, Family family) {
  PiecePlan p;
  p.name = std::move(name);
  p.width = width;
  p.streamLayer = 20;
  p.base = true;
  p.baseTop = g::kBaseTop;
  p.sorting = sorting::kBases;
  // The callback outlives this call, so family and width are captured by value. The hook is looked
  // up on each run rather than captured, so one set after the template was made is still found. An
  // empty hook is skipped; a base 3.0 wide passes 1.5 as its middle.
  p.dress = [family, width](engine::GameObject& root) {
    if (const BaseDressing& hook = dressing()) hook(root, family, {width * 0.5f, g::kBaseTop});
  };
  return p;
}

/// Small things standing on a base's top, drawn before the slab so its lip hides their feet.
void topDressing(ShapeBuilder& b, Family family, float x0, float x1, const Palette& p, Dice& dice) {
  const float top = g::kBaseTop;
  // Rolled before the switch, so it uses up a number in every family. The half-unit margins need a
  // base wider than 1.0; the narrowest ledge, 3.0, gives 0.5 to 2.5.
  const float x = dice.range(x0 + 0.5f, x1 - 0.5f);
  switch (family) {
    case Family::Mountain:
      if (dice.chance(0.5f)) art::pine(b, x, top - 0.04f, dice.range(0.8f, 1.3f), p);
      art::tuft(b, dice.range(x0 + 0.3f, x1 - 0.3f), top, p.foliageLight);
      if (dice.chance(0.5f)) art::flower(b, dice.range(x0 + 0.3f, x1 - 0.3f), top - 0.02f, p);
      break;
    case Family::Cliff:
      if (dice.chance(0.5f)) art::cactus(b, x, top - 0.04f, dice.range(0.45f, 0.7f), p);
      art::tuft(b, dice.range(x0 + 0.3f, x1 - 0.3f), top, p.foliageLight);
      break;
    case Family::Cave:
    case Family::Climax:
      // The glow goes in first so that the crystal is drawn over it.
      art::glow(b, x, top + 0.2f, 0.35f, p.accent, 0.2f);
      art::crystal(b, x, top - 0.03f, dice.range(0.25f, 0.4f), p.accent, p.accentLight, dice);
      break;
    default:
      art::tuft(b, x, top, p.foliageLight);
      break;
  }
}

// Dressing and slab draw from the same Dice in turn, so one more or one fewer roll in topDressing
// also changes the slab that follows.
std::shared_ptr<const engine::Shape> ledgeArt(Family family, float width, std::uint32_t seed) {
  const Palette& p = paletteOf(family);
  Dice dice(seed);
  ShapeBuilder b;
  topDressing(b, family, 0.0f, width, p, dice);
  art::baseSlab(b, family, 0.0f, width, g::kBaseTop, p, dice);
  return b.share();
}

/// Legs from a deck down out of sight (drawn behind the ground), braced above the ground line
/// `drop` below the zero line. The piece does not know what ground it will stand on: over ground
/// the legs stand in it, over a gap they reach down into it.
std::shared_ptr<const engine::Shape> legsArt(float x0, float x1, float drop, const Palette& p, float every) {
  ShapeBuilder b;
  // A piece laid `drop` higher sees the ground that much lower in its own coordinates. Only the
  // braces use this line; the legs run on to below kArtBottom.
  const float ground = g::kSurfaceY - drop;
  const float under = g::kBaseTop - g::kBaseThickness;
  // A deck 3.0 wide with a spacing of 1.2 gets legs at 0.25, 1.45 and 2.65; with 1.6 it gets two,
  // at 0.25 and 1.85.
  for (float x = x0 + 0.25f; x < x1 - 0.1f; x += every) {
    art::post(b, x, g::kArtBottom - 1.0f, under, 0.12f, p);
    // A brace needs a next leg to lean on, so this repeats the loop's own limit and the last leg
    // gets none.
    if (x + every < x1 - 0.1f)
      b.polygon({{x, under - 0.1f}, {x + 0.06f, under - 0.1f}, {x + every, ground + 0.4f}, {x + every - 0.06f, ground + 0.4f}},
                p.timberShade);
  }
  return b.share();
}

float legSpacing(Family family) { return family == Family::Swamp ? 1.2f : 1.6f; }

// The flavour selects the extras. Fog passes 0 to 3 for begin, continue, second and end pieces;
// swamp and wood pass only 0 or 1, from the piece's index. The extras come before the slab, which
// covers their feet.
std::shared_ptr<const engine::Shape> deckArt(Family family, float width, std::uint32_t seed, int flavour) {
  const Palette& p = paletteOf(family);
  Dice dice(seed);
  ShapeBuilder b;
  if (family == Family::Wood && flavour % 2 == 0) {
    // Vines from the beam.
    for (float x = 0.4f; x < width - 0.3f; x += dice.range(0.6f, 1.0f))
      b.polygon({{x, g::kBaseTop - 0.3f}, {x + 0.05f, g::kBaseTop - 0.3f}, {x + 0.08f, g::kBaseTop - dice.range(0.8f, 1.3f)}},
                p.foliageLight);
  }
  if (family == Family::Fog && flavour == 0) art::lantern(b, 0.25f, g::kBaseTop - 0.02f, p);
  if (family == Family::Fog && flavour == 2) {
    // A railing along the second continue piece.
    for (float x = 0.2f; x < width; x += 0.6f) b.rect(0.05f, 0.45f, {x, g::kBaseTop + 0.22f}, p.timberShade);
    b.rect(width, 0.05f, {width * 0.5f, g::kBaseTop + 0.42f}, p.timber);
  }
  if (family == Family::Fog && flavour == 3) art::lantern(b, width - 0.5f, g::kBaseTop - 0.02f, p);
  if (family == Family::Wood && flavour == 1) art::mushroom(b, width * 0.6f, g::kBaseTop - 0.02f, 0.28f, p);
  // Flavours 1 and 2 paint their slab a little past the right end to cover the seam with a
  // following piece. Only the art grows; the plan's width stays as it was. The family is not
  // tested, so odd swamp and wood decks are painted longer too.
  art::baseSlab(b, family, 0.0f, width + (flavour == 1 || flavour == 2 ? g::kArtOverlap : 0.0f), g::kBaseTop, p, dice);
  return b.share();
}

// Filled by hand instead of through basePlan: it has no collider and its own dress callback, so
// the base dressing hook is not called for this piece.
engine::TemplatePtr spacePiece(Family family) {
  const Palette& p = paletteOf(family);
  Dice dice(static_cast<std::uint32_t>(family) * 31u + 7u);
  ShapeBuilder b;
  const float y = g::kBaseTop + 0.1f;
  art::glow(b, 0.6f, y + 0.35f, 0.5f, p.accent, 0.2f);
  b.polygon({{0.25f, y}, {0.95f, y}, {0.8f, y - 0.25f}, {0.55f, y - 0.42f}, {0.35f, y - 0.22f}}, p.rock);
  b.polygon({{0.25f, y}, {0.95f, y}, {0.92f, y + 0.05f}, {0.28f, y + 0.05f}}, p.lip);
  art::crystal(b, 0.6f, y + 0.03f, 0.35f, p.accent, p.accentLight, dice);
  b.ellipse(0.12f, 0.08f, {0.1f, y + 0.3f}, p.rockShade);
  b.ellipse(0.09f, 0.06f, {1.1f, y - 0.15f}, p.rockShade);
  PiecePlan plan;
  plan.name = std::string(familyName(family)) + " base space";
  plan.width = 1.2f;
  plan.streamLayer = 20;
  plan.collider = false;
  plan.sorting = sorting::kBases;
  plan.arts = {b.share()};
  plan.dress = [](engine::GameObject& root) { root.addComponent<soloContentRemover>(); };
  return pieceTemplate(std::move(plan));
}

MountainBases buildMountainBases(Family family) {
  MountainBases set;
  for (int i = 0; i < 15; ++i) {
    // 7 and 15 share no factor, so the fifteen indices give fifteen different widths from 3.0 to
    // 5.8, with neighbours well apart: 3.0, 4.4, 5.8, 4.2 and so on.
    const float width = 3.0f + 0.2f * static_cast<float>((i * 7) % 15);
    PiecePlan p = basePlan(std::string(familyName(family)) + " base " + std::to_string(i), width, family);
    // The index stays below 100, so the seeds of two families cannot meet.
    p.arts = {ledgeArt(family, width, static_cast<std::uint32_t>(family) * 100u + static_cast<std::uint32_t>(i))};
    set.obj[static_cast<std::size_t>(i)] = pieceTemplate(std::move(p));
  }
  set.space = spacePiece(family);
  return set;
}

// `height` is how far above the zero line the builder lays these decks. It only moves the foot of
// the braces; the slab stays at kBaseTop in the piece's coordinates.
std::array<engine::TemplatePtr, 6> deckBases(Family family, float height) {
  std::array<engine::TemplatePtr, 6> out;
  for (int i = 0; i < 6; ++i) {
    const float width = 3.0f + 0.4f * static_cast<float>(i);
    PiecePlan p = basePlan(std::string(familyName(family)) + " base " + std::to_string(i), width, family);
    p.arts = {deckArt(family, width, static_cast<std::uint32_t>(family) * 100u + static_cast<std::uint32_t>(i), i % 2)};
    p.under = legsArt(0.0f, width, height, paletteOf(family), legSpacing(family));
    // One step behind the ground, so the ground hides the legs' lower ends and a gap shows them.
    p.underSorting = sorting::kGround - 1;
    out[static_cast<std::size_t>(i)] = pieceTemplate(std::move(p));
  }
  return out;
}

engine::TemplatePtr pipePiece(const char* kind, int variant, float width, bool riserLeft, bool riserRight) {
  const Palette& p = paletteOf(Family::Pipeline);
  // The kind is not part of the seed: begin 0 and end 0, both 3.0 wide, start from 700 + 0 + 30 =
  // 730 and differ through the side their riser is on.
  Dice dice(700u + static_cast<std::uint32_t>(variant) * 13u + static_cast<std::uint32_t>(width * 10.0f));
  ShapeBuilder b;
  const float top = g::kBaseTop;
  const float ground = g::kSurfaceY;
  // A riser takes up the outer 0.35 of its end, so the level run starts or stops there. An end
  // without one runs to the piece's edge to meet its neighbour.
  const float runFrom = riserLeft ? 0.35f : 0.0f;
  const float runTo = riserRight ? width - 0.35f : width;
  // Trestles and risers go down out of sight behind the ground: the piece may be laid over a gap.
  ShapeBuilder legs;
  const float deep = g::kArtBottom - 1.0f;
  // The step is rolled anew after each trestle. Begin 0 runs from 0.35 to 3.0: its first trestle
  // stands at 1.15, and even the shortest step leads to 2.75, past the limit of 2.6, so it has
  // just one.
  for (float x = runFrom + 0.8f; x < runTo - 0.4f; x += dice.range(1.6f, 2.4f)) {
    art::post(legs, x - 0.25f, deep, top - 2.0f * art::kPipeRadius, 0.08f, p);
    art::post(legs, x + 0.25f, deep, top - 2.0f * art::kPipeRadius, 0.08f, p);
    legs.rect(0.6f, 0.07f, {x, top - 2.0f * art::kPipeRadius - 0.03f}, p.timberShade);
    legs.polygon({{x - 0.25f, ground + 0.1f}, {x - 0.2f, ground + 0.1f}, {x + 0.25f, top - 0.6f}, {x + 0.2f, top - 0.6f}},
                 p.timberShade);
  }
  // Risers go into the legs' shape because they too reach down to `deep` and must disappear behind
  // the ground.
  if (riserLeft) art::pipeRiser(legs, runFrom, deep, top, true, p);
  if (riserRight) art::pipeRiser(legs, runTo, deep, top, false, p);
  // The overlap covers the seam with the next piece; a run that ends in a riser stops exactly
  // there.
  art::pipeRun(b, runFrom, runTo - (riserRight ? 0.0f : g::kArtOverlap), top, p, dice);
  if (dice.chance(0.5f)) {
    // A valve wheel on the run.
    const float x = dice.range(runFrom + 0.6f, runTo - 0.6f);
    b.rect(0.05f, 0.25f, {x, top + 0.1f}, p.timberShade);
    b.circle(0.14f, {x, top + 0.25f}, p.accent);
    // The smaller disc over the larger one leaves a ring showing as the wheel's rim.
    b.circle(0.08f, {x, top + 0.25f}, p.timberShade);
  }
  PiecePlan plan = basePlan(std::string("pipeline ") + kind + " " + std::to_string(variant), width, Family::Pipeline);
  plan.arts = {b.share()};
  plan.under = legs.share();
  plan.underSorting = sorting::kGround - 1;
  return pieceTemplate(std::move(plan));
}

}  // namespace

// Replaces any earlier hook, and an empty one switches the dressing off. Sets already built follow
// the change, since their callbacks read the hook when they run.
void setBaseDressing(BaseDressing hook) { dressing() = std::move(hook); }

// Each family's set is built on its first request. A std::map does not move its elements when
// others are added, so references returned earlier stay valid.
const MountainBases& mountainBases(Family family) {
  static std::map<Family, MountainBases> sets;
  auto it = sets.find(family);
  if (it == sets.end()) it = sets.emplace(family, buildMountainBases(family)).first;
  return it->second;
}

const std::array<engine::TemplatePtr, 6>& swampBases() {
  static const auto set = deckBases(Family::Swamp, 0.3f);
  return set;
}

// 0.6 is the laying height behind fair::kHighestSlabTop, so the two must change together.
const std::array<engine::TemplatePtr, 6>& woodBases() {
  static const auto set = deckBases(Family::Wood, 0.6f);
  return set;
}

const FogWalkways& fogWalkways() {
  static const FogWalkways set = [] {
    FogWalkways w;
    auto piece = [](const char* kind, int variant, float width, int flavour) {
      PiecePlan p = basePlan(std::string("fog walkway ") + kind + " " + std::to_string(variant), width, Family::Fog);
      // Tens hold the flavour and units the variant, so the seeds stay distinct while there are
      // fewer than ten variants: the second continue piece of variant 1 gets 421.
      p.arts = {deckArt(Family::Fog, width, 400u + static_cast<std::uint32_t>(flavour * 10 + variant), flavour)};
      p.under = legsArt(0.0f, width, 0.0f, paletteOf(Family::Fog), legSpacing(Family::Fog));
      p.underSorting = sorting::kGround - 1;
      return pieceTemplate(std::move(p));
    };
    for (int i = 0; i < 2; ++i) {
      const float f = static_cast<float>(i);
      w.begobj[static_cast<std::size_t>(i)] = piece("begin", i, 3.0f + 0.6f * f, 0);
      w.contobj[static_cast<std::size_t>(i)] = piece("continue", i, 4.0f + 0.8f * f, 1);
      w.contobj2[static_cast<std::size_t>(i)] = piece("second", i, 3.6f + 0.8f * f, 2);
      w.endobj[static_cast<std::size_t>(i)] = piece("end", i, 3.0f + 0.5f * f, 3);
    }
    return w;
  }();
  return set;
}

const Pipelines& pipelines() {
  static const Pipelines set = [] {
    Pipelines pl;
    for (int i = 0; i < 4; ++i) {
      const float f = static_cast<float>(i);
      pl.begobj[static_cast<std::size_t>(i)] = pipePiece("begin", i, 3.0f + 0.4f * f, true, false);
      pl.contobj[static_cast<std::size_t>(i)] = pipePiece("continue", i, 4.0f + 0.7f * f, false, false);
    }
    // Ends have three variants where the other kinds have four, hence a loop of their own.
    for (int i = 0; i < 3; ++i) pl.endobj[static_cast<std::size_t>(i)] = pipePiece("end", i, 3.0f + 0.5f * static_cast<float>(i), false, true);
    return pl;
  }();
  return set;
}

}  // namespace content::world
