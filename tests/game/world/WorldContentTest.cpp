// The world's pieces as the content builds them: every slot a sequencer or builder picks from
// is filled, each piece carries its colliders on the layers the streaming relies on, and the
// gaps where two pieces of a cliff run meet are fair jumps.
#include <algorithm>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "content/world/BaseSets.h"
#include "content/world/FairWorld.h"
#include "content/world/GroundSets.h"
#include "content/world/SceneryStreams.h"
#include "content/world/WorldFamily.h"
#include "content/world/WorldGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/groundScriptSwamp.h"
#include "game/world/groundscript.h"
#include "game/world/groundscriptWood.h"
#include "game/world/soloContentRemover.h"
#include "game/world/WorldFixture.h"

namespace {

using content::world::Family;
namespace g = content::world::geometry;
namespace layer = content::layer;

// A stretch along x in a piece's own coordinates, where 0 is the piece's pivot and its left edge.
struct Span {
  float from, to;
};

/// What a piece is made of, read from a fresh copy.
struct Anatomy {
  int rootLayer = -1;
  // Taken from the collider on the root object; it stays at zero width if the root has none.
  Span marker{0, 0};
  bool markerSolid = false;
  std::vector<Span> walks;
  std::vector<float> walkTops;
  int gapSensors = 0;
  // Starts true and is cleared by the first solid sensor, so a piece without gap sensors also
  // passes. Their presence is checked separately through `gapSensors`.
  bool gapSensorsAreTriggers = true;
  int cliffSensors = 0;
  float width = 0.0f;  // the right end of its walks or marker, whichever is further
};

// Reads only the box's offset and size, not its transform. Spans of different parts can therefore
// be compared only while the parts sit unscaled at the piece's origin.
Span spanOf(const engine::BoxCollider& box) {
  return {box.offset().x - box.size().x * 0.5f, box.offset().x + box.size().x * 0.5f};
}

class WorldContentTest : public world_test::WorldTest {
 protected:
  // Builds a copy, reads it and destroys it without running a frame, so the result is the layout
  // as the content made it. The returned values are plain copies and outlive the piece.
  Anatomy inspect(const engine::TemplatePtr& tmpl) {
    Anatomy a;
    engine::GameObject& copy = engine.instantiate(tmpl);
    a.rootLayer = copy.layer();
    if (auto* box = copy.getComponent<engine::BoxCollider>()) {
      a.marker = spanOf(*box);
      a.markerSolid = !box->isTrigger();
    }
    // Only direct children are visited, and each is sorted by its layer: ground to walk on, kill
    // sensors in gaps, or the cliff probe. Children without a box are skipped, as they cannot
    // matter to the streaming.
    for (std::size_t i = 0; i < copy.childCount(); ++i) {
      engine::GameObject& part = copy.child(i);
      auto* box = part.getComponent<engine::BoxCollider>();
      if (!box) continue;
      if (part.layer() == layer::kGround) {
        a.walks.push_back(spanOf(*box));
        a.walkTops.push_back(box->offset().y + box->size().y * 0.5f);
      }
      if (part.layer() == layer::kCliffDetect) {
        ++a.gapSensors;
        a.gapSensorsAreTriggers = a.gapSensorsAreTriggers && box->isTrigger();
      }
      if (part.layer() == layer::kCliffProbe) ++a.cliffSensors;
    }
    a.width = a.marker.to;
    for (const Span& w : a.walks) a.width = std::max(a.width, w.to);
    engine::destroy(copy);
    return a;
  }
  /// Open space at a piece's left / right end, between its edge and its first / last ground.
  static float gapLeft(const Anatomy& a) {
    float first = 1e9f;
    for (const Span& w : a.walks) first = std::min(first, w.from);
    return first;
  }
  // The width is passed in because the marker ends short of the piece's real edge. A width of 20
  // with ground up to 18 gives 2; ground running on past the edge gives a negative value.
  static float gapRight(const Anatomy& a, float width) {
    float last = -1e9f;
    for (const Span& w : a.walks) last = std::max(last, w.to);
    return width - last;
  }
  /// The piece's full width: its marker stops the inset short of it.
  static float widthOf(const Anatomy& a) { return a.marker.to + g::kMarkerInset; }

  // The contract of a streamed ground piece. `what` names the slot in failure messages, since one
  // test runs many pieces through here. The `ASSERT` leaves only this helper, so the test goes on
  // to its other slots.
  void expectStreamPiece(const engine::TemplatePtr& tmpl, bool cliff, const std::string& what) {
    ASSERT_TRUE(tmpl) << what;
    const Anatomy a = inspect(tmpl);
    EXPECT_EQ(a.rootLayer, layer::kGroundStream) << what;
    EXPECT_TRUE(a.markerSolid) << what;
    EXPECT_LT(a.marker.from, 0.0f) << what << ": a fresh piece covers its spawner's line";
    EXPECT_FALSE(a.walks.empty()) << what;
    for (float top : a.walkTops) EXPECT_FLOAT_EQ(top, g::kSurfaceY) << what;
    EXPECT_LE(widthOf(a), g::kWidestPiece) << what;
    // An exact count: a cliff piece carries one probe, while a plain piece or a bridge must have
    // none.
    EXPECT_EQ(a.cliffSensors, cliff ? 1 : 0) << what;
    // Only cliff pieces are required to have kill sensors. Where another piece has some, they must
    // still be triggers, as the check below applies to both kinds.
    if (cliff) {
      EXPECT_GT(a.gapSensors, 0) << what;
    }
    EXPECT_TRUE(a.gapSensorsAreTriggers) << what;
  }

  /// Every gap a cliff run can open between a piece ending in a gap and one starting with one,
  /// with the next piece laid 0 to 0.25 units over the previous one's end.
  void expectFairJoins(const std::vector<engine::TemplatePtr>& enders, const std::vector<engine::TemplatePtr>& starters,
                       const std::string& what) {
    // Each ender is paired with each starter, because the sequencer's random choice can bring any
    // two together.
    for (const auto& a : enders)
      for (const auto& b : starters) {
        const Anatomy before = inspect(a), after = inspect(b);
        // The widest case has no overlap. Gaps of 2 and 2 make 4 units, and laying the next piece
        // over the end by the marker inset narrows that to 4 minus the inset, which must still be
        // at least 1.5 so that the gap reads as a jump.
        const float widest = gapRight(before, widthOf(before)) + gapLeft(after);
        EXPECT_LE(widest, content::world::fair::kWidestGap + 1e-4f) << what << ": " << a->name() << " then " << b->name();
        EXPECT_GE(widest - g::kMarkerInset, 1.5f) << what << ": " << a->name() << " then " << b->name();
      }
  }
};

// Turns a slot array of any length into the vector that `expectFairJoins` takes, so sets with
// different numbers of slots can share that check.
template <std::size_t N>
std::vector<engine::TemplatePtr> all(const std::array<engine::TemplatePtr, N>& slots) {
  return {slots.begin(), slots.end()};
}

TEST_F(WorldContentTest, EveryMountainStyleFamilyFillsItsSequencerAndPiecesCarryTheirColliders) {
  for (Family family : {Family::Mountain, Family::Cliff, Family::Fog, Family::Pipeline, Family::Cave}) {
    const std::string name = content::world::familyName(family);
    engine::GameObject& copy = engine.instantiate(content::world::groundSelector(family));
    // The sequencer belongs to this copy, so the copy is destroyed only after all of its slots
    // have been read.
    auto* sequencer = copy.getComponent<groundscript>();
    ASSERT_NE(sequencer, nullptr) << name;
    expectStreamPiece(sequencer->ordinary, false, name + " ordinary");
    expectStreamPiece(sequencer->bidge, false, name + " bridge");
    // Start, platform and end pieces have six slots each. All are checked, since a single empty
    // one would show up in play only when it happened to be picked.
    for (std::size_t i = 0; i < 6; ++i) {
      expectStreamPiece(sequencer->cliff1[i], true, name + " cliff1");
      expectStreamPiece(sequencer->cliffcon[i], true, name + " cliffcon");
      expectStreamPiece(sequencer->cliff2[i], true, name + " cliff2");
    }
    engine::destroy(copy);
  }
  const auto& set = content::world::groundSet(Family::Mountain);
  // Joins follow the order of a cliff run, start, platform, end: the first list supplies
  // right-hand gaps and the second left-hand gaps, so swapping the arguments would test a
  // different join.
  expectFairJoins(all(set.cliff1), all(set.cliffcon), "start to platform");
  expectFairJoins(all(set.cliffcon), all(set.cliff2), "platform to end");
}

TEST_F(WorldContentTest, SwampAndWoodSequencersHaveEverySlotTheyPickFrom) {
  // Unlike the mountain sequencer, this one has a list of plain pieces and a single connecting
  // piece, plus `cliffspace2`, which can be put between two connecting pieces.
  engine::GameObject& swamp = engine.instantiate(content::world::groundSelector(Family::Swamp));
  auto* s = swamp.getComponent<groundScriptSwamp>();
  ASSERT_NE(s, nullptr);
  for (auto& t : s->orgrnd) expectStreamPiece(t, false, "swamp plain");
  for (std::size_t i = 0; i < 6; ++i) {
    expectStreamPiece(s->cliff1[i], true, "swamp cliff1");
    expectStreamPiece(s->cliff2[i], true, "swamp cliff2");
  }
  expectStreamPiece(s->cliffcon, true, "swamp cliffcon");
  expectStreamPiece(s->cliffspace2, true, "swamp lengthening gap");
  // A lengthened swamp cliff: connecting piece, gap piece, connecting piece.
  expectFairJoins({s->cliffcon}, {s->cliffspace2}, "platform to stump");
  // The gap piece has a connecting piece on both sides, so both of its ends need a fair jump, each
  // measured in its own direction.
  expectFairJoins({s->cliffspace2}, {s->cliffcon}, "stump to platform");
  expectFairJoins(all(s->cliff1), {s->cliffcon}, "swamp start");
  expectFairJoins({s->cliffcon}, all(s->cliff2), "swamp end");

  engine::GameObject& wood = engine.instantiate(content::world::groundSelector(Family::Wood));
  auto* w = wood.getComponent<groundscriptWood>();
  ASSERT_NE(w, nullptr);
  for (auto& t : w->orgrnd) expectStreamPiece(t, false, "wood plain");
  expectStreamPiece(w->cliffcon, true, "wood cliffcon");
  expectFairJoins(all(w->cliff1), {w->cliffcon}, "wood start");
}

TEST_F(WorldContentTest, SecondLevelPiecesStandOnTheBaseLayerAndCarryTheDressing) {
  std::vector<std::pair<content::world::Family, engine::Vec2>> dressed;
  // Set before any base is requested, so that the dressing of every piece below is recorded, with
  // its family and the point it is to stand on.
  content::world::setBaseDressing(
      [&dressed](engine::GameObject&, Family family, engine::Vec2 top) { dressed.emplace_back(family, top); });
  // The contract of a raised piece: a solid slab on its root object with its top at `kBaseTop`,
  // starting left of the pivot so that a fresh piece covers its spawner's line at once.
  auto expectBase = [this](const engine::TemplatePtr& t, const std::string& what) {
    ASSERT_TRUE(t) << what;
    engine::GameObject& copy = engine.instantiate(t);
    EXPECT_EQ(copy.layer(), layer::kSecondBase) << what;
    auto* slab = copy.getComponent<engine::BoxCollider>();
    ASSERT_NE(slab, nullptr) << what;
    EXPECT_FALSE(slab->isTrigger()) << what;
    // The collider's offset is its centre, so half the height is added to get the surface the
    // player runs on.
    EXPECT_NEAR(slab->offset().y + slab->size().y * 0.5f, g::kBaseTop, 1e-4f) << what;
    EXPECT_LT(spanOf(*slab).from, 0.0f) << what;
    engine::destroy(copy);
  };
  for (Family family : {Family::Mountain, Family::Cliff, Family::Cave}) {
    const auto& set = content::world::mountainBases(family);
    for (auto& t : set.obj) expectBase(t, "mountain-style base");
    // An empty stretch between bases: with no collider it leaves the spawner's line clear, and
    // with no marker to track it needs its own remover.
    engine::GameObject& space = engine.instantiate(set.space);
    EXPECT_EQ(space.getComponent<engine::BoxCollider>(), nullptr) << "the space piece covers no line";
    EXPECT_NE(space.getComponent<soloContentRemover>(), nullptr) << "and removes itself";
  }
  for (auto& t : content::world::swampBases()) expectBase(t, "swamp base");
  for (auto& t : content::world::woodBases()) expectBase(t, "wood base");
  const auto& fog = content::world::fogWalkways();
  for (const auto* group : {&fog.begobj, &fog.contobj, &fog.contobj2, &fog.endobj})
    for (auto& t : *group) expectBase(t, "fog walkway");
  const auto& pipes = content::world::pipelines();
  for (auto& t : pipes.begobj) expectBase(t, "pipeline begin");
  for (auto& t : pipes.contobj) expectBase(t, "pipeline continue");
  for (auto& t : pipes.endobj) expectBase(t, "pipeline end");

  ASSERT_FALSE(dressed.empty());
  // The last recorded entry must come from the pipelines, so they have to stay the last group
  // visited above. Moving another family after them would change this result.
  EXPECT_EQ(dressed.back().first, Family::Pipeline);
  EXPECT_FLOAT_EQ(dressed.back().second.y, g::kBaseTop);
  // The callback refers to the local `dressed`, so it is cleared before that vector goes out of
  // scope; a piece built later would otherwise write to a dead object.
  content::world::setBaseDressing(nullptr);
}

TEST_F(WorldContentTest, SceneryStreamsAndTheClosingSetUseTheirSlotsLayers) {
  const auto trees = content::world::woodStreams();
  for (std::size_t k = 0; k < trees.size(); ++k) {
    engine::GameObject& copy = engine.instantiate(trees[k]);
    // The layer follows from the slot: index 0 goes on layer 12, index 1 on 13 and so on. Each
    // spawner looks for pieces on its own layer, so a wrong one would leave its line looking
    // empty.
    EXPECT_EQ(copy.layer(), 12 + static_cast<int>(k)) << "wood slot " << k + 1;
    EXPECT_NE(copy.getComponent<engine::BoxCollider>(), nullptr);
  }
  EXPECT_EQ(engine.instantiate(content::world::caveCeiling()).layer(), 16);

  const auto set = content::world::closingSet();
  EXPECT_FALSE(set[0]) << "slot 0 is not used";
  for (int k = 1; k <= 5; ++k) {
    ASSERT_TRUE(set[static_cast<std::size_t>(k)]) << "slot " << k;
    engine::GameObject& copy = engine.instantiate(set[static_cast<std::size_t>(k)]);
    // Slots count from 1 here, so slot 1 lands on layer 12 and slot 5 on 16, the same range as the
    // wood streams and the cave ceiling.
    EXPECT_EQ(copy.layer(), 11 + k) << "slot " << k;
  }
  // The climax stream looks every 0.2 s: its pieces overlap by more than 0.2 s at top speed.
  for (const auto& t : {set[4], content::world::climaxGround()}) {
    const Anatomy a = inspect(t);
    // The spawner's line is clear once the marker's end has passed it, but up to 0.2 s can go by
    // before it looks. At 11.4 units a second that is 2.28 units, which the ground must cover
    // beyond the marker. `walks.back()` is the last ground child in build order, so that one has
    // to be the rightmost.
    const float overlap = a.walks.back().to - a.marker.to;
    EXPECT_GT(overlap, 11.4f * 0.2f) << t->name();
  }
}

// The sequencer lays a mountain connecting piece 0.4 below to 0.55 above the zero line; its chasm
// stays at the ground line, so no dark fill rises above its neighbours' ground or opens below it.
TEST_F(WorldContentTest, AConnectingPieceLaidOffTheLineKeepsItsChasmAtTheGroundLine) {
  // The two ends of the range in which the sequencer lays this piece, so both a lowered and a
  // raised piece are covered.
  for (float height : {-0.4f, 0.55f}) {
    engine::GameObject& piece = engine.instantiate(content::world::groundSet(Family::Mountain).cliffcon[3], {0.0f, height});
    // A frame runs before anything is measured, so the piece has had its first update.
    frames(1);
    engine::GameObject* chasm = nullptr;
    for (std::size_t i = 0; i < piece.childCount(); ++i)
      if (piece.child(i).name() == "under") chasm = &piece.child(i);
    ASSERT_NE(chasm, nullptr) << "the chasm is drawn apart from the piece";
    // Bounds are taken in world space because the piece itself is off the line. A chasm that moved
    // along with a piece laid at 0.55 would have its top 0.55 too high, far outside the tolerance
    // of 0.02.
    const engine::Rect bounds = chasm->getComponent<engine::SpriteRenderer>()->worldBounds();
    EXPECT_NEAR(bounds.yMax(), g::kSurfaceY + 0.05f, 0.02f) << "laid at " << height;
    EXPECT_LE(bounds.y, -5.0f) << "down past the view's bottom edge";
    engine::destroy(piece);
    // Lets the removal take effect before the piece for the next height is laid in the same place.
    frames(1);
  }
}

}  // namespace
