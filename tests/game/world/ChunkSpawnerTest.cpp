// The chunk spawners: a covered line holds a stream, a clear one gets exactly one piece, pieces
// without a stream collider come at every check, the several-stream members keep their slots
// and layers apart, and the cave finale's closing set places each slot once and gates the
// climax stream.
#include <string>

#include "game/world/instantiater.h"
#include "game/world/instantiaterClimax.h"
#include "game/world/instantiatercave.h"
#include "game/world/instantiatercavecon.h"
#include "game/world/instantiatercliff.h"
#include "game/world/instantiaterwoods.h"
#include "game/world/WorldFixture.h"

namespace {

using world_test::marker;
using world_test::piece;

class ChunkSpawnerTest : public world_test::WorldTest {
 protected:
  template <class Spawner>
  Spawner& spawner(engine::Vec2 at = {0.0f, 1.5f}) {
    engine::GameObject& o = rider("spawner", at);
    Spawner& s = o.addComponent<Spawner>();
    s.endI.reset(endOf(o));
    return s;
  }
  /// A climax stream whose object is switched on once its templates are set.
  instantiaterClimax& climaxStream(engine::Vec2 at = {0.0f, 1.5f}) {
    engine::GameObject& o = rider("climax spawner", at);
    o.setActive(false);
    auto& s = o.addComponent<instantiaterClimax>();
    s.endI.reset(endOf(o));
    s.obj = {marker("climax"), marker("unused")};
    o.setActive(true);
    return s;
  }
  /// Moves the spawner (with its end marker) as the view would carry it.
  void move(engine::Component& s, float dx) { s.transform().translate({dx, 0.0f}); }
};

TEST_F(ChunkSpawnerTest, ACoveredLineGetsNothingAndAClearOneExactlyOnePiece) {
  auto& s = spawner<instantiater>();
  s.obj = piece("ground", 15);
  box("blocker", 15, {0.0f, 0.0f});
  frames(120);
  EXPECT_EQ(countNamed("ground(Clone)"), 0) << "however long it waits";

  engine::destroy(*named("blocker")[0]);
  frames(120);
  EXPECT_EQ(countNamed("ground(Clone)"), 1) << "the new piece covers the line at once";
}

TEST_F(ChunkSpawnerTest, AStreamIsLaidPieceAfterPieceAsTheSpawnerAdvances) {
  auto& s = spawner<instantiatercliff>();
  s.obj = piece("ground", 15, 4.0f);
  frames(1);
  for (int f = 0; f < 100; ++f) {
    move(s, 0.1f);
    frames(1);
  }
  // 10 units of travel over pieces 4 units wide, laid at the spawner's x as each one passes.
  auto pieces = named("ground(Clone)");
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_FLOAT_EQ(pieces[0]->transform().position().x, 0.0f);
  EXPECT_NEAR(pieces[1]->transform().position().x, 4.0f, 0.11f);
  EXPECT_NEAR(pieces[2]->transform().position().x, 8.0f, 0.21f);
  for (auto* p : pieces) EXPECT_FLOAT_EQ(p->transform().position().y, 0.0f);
}

TEST_F(ChunkSpawnerTest, PiecesWithoutAStreamColliderComeAtEveryCheck) {
  auto& plain = spawner<instantiater>();
  plain.obj = marker("bare");
  frames(11);  // starts in the first frame, then one piece per frame
  EXPECT_EQ(countNamed("bare(Clone)"), 11);

  instantiatercavecon::ok = true;
  climaxStream({50.0f, 1.5f});
  EXPECT_EQ(countNamed("climax(Clone)"), 1) << "the first check comes at once";
  frames(60);  // then every 0.2 s: four or five more checks in a second, by frame rounding
  EXPECT_GE(countNamed("climax(Clone)"), 5);
  EXPECT_LE(countNamed("climax(Clone)"), 6);
  EXPECT_EQ(countNamed("unused(Clone)"), 0);
}

TEST_F(ChunkSpawnerTest, WoodsAndCaveFeedEachSlotOnItsOwnLayerAndWoodsNeverSlotZero) {
  auto& woods = spawner<instantiaterwoods>();
  woods.obj = {marker("never"), piece("w1", 12), piece("w2", 13), piece("w3", 14), piece("w4", 15)};
  auto& cave = spawner<instantiatercave>({30.0f, 1.5f});
  cave.obj = {piece("floor", 15), piece("ceiling", 16)};
  frames(30);
  EXPECT_EQ(countNamed("never(Clone)"), 0);
  for (int k = 1; k <= 4; ++k) {
    auto pieces = named("w" + std::to_string(k) + "(Clone)");
    ASSERT_EQ(pieces.size(), 1u) << "slot " << k;
    EXPECT_EQ(pieces[0]->layer(), 11 + k);
  }
  EXPECT_EQ(countNamed("floor(Clone)"), 1);
  EXPECT_EQ(countNamed("ceiling(Clone)"), 1);

  // One stream's cover does not hold another: a fresh ceiling comes while the floor waits.
  engine::destroy(*named("ceiling(Clone)")[0]);
  frames(2);
  EXPECT_EQ(countNamed("floor(Clone)"), 1);
  EXPECT_EQ(countNamed("ceiling(Clone)"), 1);
}

TEST_F(ChunkSpawnerTest, TheClimaxStreamWaitsForTheClosingSetsGroundPiece) {
  instantiatercavecon::ok = false;
  auto& climax = climaxStream();
  frames(1);
  instantiatercavecon::ok = true;
  frames(9);
  EXPECT_EQ(countNamed("climax(Clone)"), 0) << "a clear line is not enough before its next check";
  frames(4);
  EXPECT_EQ(countNamed("climax(Clone)"), 1);

  // Switched off and on: one fresh stream, not two.
  climax.gameObject().setActive(false);
  frames(30);
  EXPECT_EQ(countNamed("climax(Clone)"), 1);
  climax.gameObject().setActive(true);
  frames(1);
  EXPECT_EQ(countNamed("climax(Clone)"), 2) << "the first check comes at once";
  frames(12);
  EXPECT_EQ(countNamed("climax(Clone)"), 3);
}

TEST_F(ChunkSpawnerTest, TheClosingSetPlacesEachSlotOnceAndRemovesItselfInThatPass) {
  instantiatercavecon::ok = true;  // left over from an earlier finale
  auto& set = spawner<instantiatercavecon>();
  set.obj = {marker("slot0"), marker("slot1"), marker("slot2"), marker("slot3"), marker("slot4"), marker("slot5")};
  engine::Ref<instantiatercavecon> ref(set);
  frames(1);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(countNamed("slot" + std::to_string(k) + "(Clone)"), 1) << "slot " << k;
  EXPECT_EQ(countNamed("slot0(Clone)"), 0);
  EXPECT_TRUE(instantiatercavecon::ok);
  EXPECT_FALSE(ref) << "the behaviour is gone";
  EXPECT_EQ(countNamed("spawner"), 1) << "its object stays";
  frames(10);
  EXPECT_EQ(clones().size(), 5u);
}

TEST_F(ChunkSpawnerTest, TheClosingSetWaitsSlotBySlotAndLowersALeftoverOk) {
  instantiatercavecon::ok = true;
  box("cover 13", 13, {0.0f, 0.0f});
  engine::GameObject& cover15 = box("cover 15", 15, {0.0f, 0.0f});
  auto& set = spawner<instantiatercavecon>();
  set.obj = {nullptr, piece("s1", 12), piece("s2", 13), piece("s3", 14), piece("s4", 15), piece("s5", 16)};
  engine::Ref<instantiatercavecon> ref(set);
  frames(1);
  EXPECT_FALSE(instantiatercavecon::ok) << "slot 4 is not in place yet";
  EXPECT_EQ(set.arsize, 6);
  EXPECT_EQ(clones().size(), 3u);
  engine::destroy(cover15);
  frames(2);
  EXPECT_TRUE(instantiatercavecon::ok);
  EXPECT_TRUE(ref) << "slot 2 is still covered";
  engine::destroy(*named("cover 13")[0]);
  frames(2);
  EXPECT_FALSE(ref);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(countNamed("s" + std::to_string(k) + "(Clone)"), 1) << "slot " << k;
}

TEST_F(ChunkSpawnerTest, AnEmptySlotStaysUnplacedAndTheSetNeverFinishes) {
  auto& set = spawner<instantiatercavecon>();
  set.obj = {nullptr, marker("a"), nullptr, marker("c"), marker("d"), marker("e")};
  engine::Ref<instantiatercavecon> ref(set);
  frames(30);
  EXPECT_TRUE(ref);
  EXPECT_EQ(clones().size(), 4u);
  EXPECT_TRUE(instantiatercavecon::ok);
}

}  // namespace
