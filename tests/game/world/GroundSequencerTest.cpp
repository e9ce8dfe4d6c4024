// The ground selectors: one piece per selector from a process-wide sequence, the safe start,
// the bridge counter, the roll boundaries, the connecting piece's height and the level hold.
#include <string>
#include <vector>

#include "game/run/mainfile.h"
#include "game/world/groundScriptSwamp.h"
#include "game/world/groundscript.h"
#include "game/world/groundscriptWood.h"
#include "game/world/WorldFixture.h"

namespace {

using testing_support::ScopedScriptedRandom;
using world_test::marker;
using world_test::markers;

// Each helper below makes an object with one selector on it, hands it marker templates and steps a
// frame; the selector lays its piece, and laid() reads which one from the clone's name. Selectors
// of a kind share static members, so one call carries on where the last one stopped. Draws come
// from a scripted queue in the order the selector asks for them, so a test lists its rolls and
// picks up front: 36, 2 is a cliff roll, then start piece 2.
class GroundSequencerTest : public world_test::WorldTest {
 protected:
  GroundSequencerTest() {
    object("Main Camera");
    engine::GameObject& holder = object("mainscript");
    controller = &holder.addComponent<mainfile>();
    frames(1);
  }

  // The dress callback runs before the first frame, so the component starts with its templates in
  // place. The selector removes itself in that frame, so the returned reference must not be used
  // afterwards. Its height of 5 differs from where pieces land, so a piece at height 0 cannot have
  // copied it.
  template <class Sequencer, class Dress>
  Sequencer& selector(float x, Dress dress) {
    engine::GameObject& o = object("selector");
    o.transform().setPosition({x, 5.0f});
    Sequencer& s = o.addComponent<Sequencer>();
    dress(s);
    frames(1);
    return s;
  }

  void mountain(float x = 0.0f) {
    selector<groundscript>(x, [this](groundscript& g) {
      g.ordinary = ordinary;
      g.bidge = bridge;
      g.cliff1 = cliff1;
      g.cliffcon = cliffcon;
      g.cliff2 = cliff2;
    });
  }
  // A single connecting piece is handed over, so it shows up as "con0" and takes no draw to
  // choose. The four plain pieces are the same marker: a pick among them uses up a number but
  // leaves no trace in the name.
  void swamp() {
    selector<groundScriptSwamp>(0.0f, [this](groundScriptSwamp& g) {
      g.cliff1 = cliff1;
      g.orgrnd = {ordinary, ordinary, ordinary, ordinary};
      g.cliffcon = cliffcon[0];
      g.cliffspace2 = space;
      g.cliff2 = cliff2;
    });
  }
  void wood() {
    selector<groundscriptWood>(0.0f, [this](groundscriptWood& g) {
      g.cliff1 = cliff1;
      g.orgrnd = {ordinary, ordinary, ordinary, ordinary, ordinary, ordinary};
      g.cliffcon = cliffcon[0];
      g.cliff2 = cliff2;
    });
  }
  /// The name of the one clone laid since the last call, or "" when none or several were.
  std::string laid() {
    std::vector<std::string> now = clones();
    // The list is read in laying order, so names past the old count are the new ones: with 2 seen
    // and 3 now, the third is returned. The minimum keeps the start inside the list when a scene
    // change has left fewer clones than were seen. Two or more new ones give "several", which
    // matches no expected piece.
    std::vector<std::string> fresh(now.begin() + static_cast<long>(std::min(seen, now.size())), now.end());
    seen = now.size();
    return fresh.size() == 1 ? fresh[0] : std::string(fresh.empty() ? "" : "several");
  }
  /// Skips the safe start of the process.
  void pastSafeStart() { groundscript::num = 6; }

  mainfile* controller = nullptr;
  ScopedScriptedRandom random;
  engine::TemplatePtr ordinary = marker("ordinary");
  engine::TemplatePtr bridge = marker("bridge");
  engine::TemplatePtr space = marker("space");
  std::array<engine::TemplatePtr, 6> cliff1 = markers<6>("start");
  std::array<engine::TemplatePtr, 6> cliffcon = markers<6>("con");
  std::array<engine::TemplatePtr, 6> cliff2 = markers<6>("end");
  std::size_t seen = 0;
};

TEST_F(GroundSequencerTest, FirstSixMountainSelectorsLayPlainGroundThenTheSeventhMayStartACliff) {
  random->setStrict(true);  // the safe start draws nothing
  for (int k = 0; k < 6; ++k) {
    mountain(4.0f * static_cast<float>(k));
    EXPECT_EQ(laid(), "ordinary(Clone)") << "selector " << k + 1;
  }
  // 36 is the lowest roll that starts a cliff; the 2 picks the start piece.
  random->pushInts({36, 2});
  mountain();
  EXPECT_EQ(laid(), "start2(Clone)");
  EXPECT_EQ(groundscript::stat, 1);
  EXPECT_EQ(groundscript::num, 7);
  EXPECT_EQ(countNamed("selector"), 0) << "every selector removes itself";
}

TEST_F(GroundSequencerTest, ASecondRunInTheSameProcessGetsNoSafeStart) {
  for (int k = 0; k < 6; ++k) mountain();
  // num is static, so opening another scene leaves its count as it was and the next selector is
  // already past the safe start.
  engine.openScene(1, "second run", [](engine::Scene&) {});
  object("mainscript").addComponent<mainfile>();
  frames(1);
  // Counting from zero makes laid() look at the new scene's clones alone.
  seen = 0;
  groundscript::stat = 0;  // as the obstacle spawner does when the level starts
  random->pushInts({99, 0});
  mountain();
  EXPECT_EQ(laid(), "start0(Clone)");
}

TEST_F(GroundSequencerTest, MountainRollsOnLevelGroundAndTheBridgeCounter) {
  struct Case {
    int roll;
    int bridgetime;
    const char* piece;
    int stat;
    int bridgetimeAfter;
    bool upgradelevel;
  };
  // A roll up to 14 lays a bridge, but only with the counter at 6 or more, and the bridge sets it
  // back to 0: roll 14 gives a bridge at 6 and plain ground at 5. Rolls 15 to 35 lay plain ground
  // and keep the counter. From 36 a cliff starts and adds one, so roll 99 takes 6 to 7.
  const Case cases[] = {
      {35, 0, "ordinary(Clone)", 0, 0, true},  {36, 0, "start1(Clone)", 1, 1, false},
      {14, 6, "bridge(Clone)", 0, 0, true},    {14, 5, "ordinary(Clone)", 0, 5, true},
      {15, 6, "ordinary(Clone)", 0, 6, true},  {0, 9, "bridge(Clone)", 0, 0, true},
      {99, 6, "start1(Clone)", 1, 7, false},
  };
  pastSafeStart();
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    // A cliff row leaves stat at 1, and the next row would then lay a connecting piece instead of
    // rolling.
    groundscript::stat = 0;
    groundscript::bridgetime = c.bridgetime;
    controller->upgradelevel = true;
    random->pushInts({c.roll, 1});
    mountain();
    EXPECT_EQ(laid(), c.piece) << "roll " << c.roll << " bridgetime " << c.bridgetime;
    EXPECT_EQ(groundscript::stat, c.stat) << "roll " << c.roll;
    EXPECT_EQ(groundscript::bridgetime, c.bridgetimeAfter) << "roll " << c.roll;
    EXPECT_EQ(controller->upgradelevel, c.upgradelevel) << "roll " << c.roll;
    EXPECT_EQ(log.contains("MOUNT GRD 1"), c.stat == 1) << "roll " << c.roll;
    while (random->intsLeft() > 0) random->range(0, 100);  // drop a pick the row did not draw
  }
}

TEST_F(GroundSequencerTest, AfterTheEndPiece91ChainsACliffAnd90EndsTheRun) {
  pastSafeStart();
  // State 3 follows an end piece. The next roll either chains another cliff, from 91 up, or closes
  // the run with plain ground.
  groundscript::stat = 3;
  groundscript::bridgetime = 2;
  controller->upgradelevel = false;
  random->pushInts({91, 4});
  mountain();
  EXPECT_EQ(laid(), "start4(Clone)");
  EXPECT_EQ(groundscript::stat, 1);
  EXPECT_EQ(groundscript::bridgetime, 2) << "a chained cliff is not counted for the bridge";
  EXPECT_FALSE(controller->upgradelevel);

  groundscript::stat = 3;
  random->pushInts({90});
  mountain();
  EXPECT_EQ(laid(), "ordinary(Clone)");
  EXPECT_EQ(groundscript::stat, 0);
  EXPECT_TRUE(controller->upgradelevel);
}

TEST_F(GroundSequencerTest, ChainedMountainCliffsHoldTheLevelThroughoutAndLogEachPiece) {
  pastSafeStart();
  testing_support::LogCapture log;
  // start, connecting piece (height), end, chain, connecting piece, end, plain ground
  random->pushInts({50, 0, 3, 5, 95, 1, 2, 4, 10});
  // The draws line up as 50, 0 for the first start; 3 for a connecting piece at -0.4; 5 for the
  // end; 95, 1 for the chained start; 2 for a connecting piece at 0.55; 4 for the second end; and
  // 10 for plain ground.
  random->pushFloats({-0.4f, 0.55f});
  const std::vector<std::string> expected = {"start0(Clone)", "con3(Clone)", "end5(Clone)", "start1(Clone)",
                                             "con2(Clone)",   "end4(Clone)", "ordinary(Clone)"};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    mountain(4.0f * static_cast<float>(k));
    EXPECT_EQ(laid(), expected[k]);
    if (k + 1 < expected.size()) {
      EXPECT_FALSE(controller->upgradelevel) << "after " << expected[k];
    }
  }
  EXPECT_TRUE(controller->upgradelevel);
  // Two cliffs were laid, but only the one begun from level ground counts toward the bridge and
  // logs MOUNT GRD 1.
  EXPECT_EQ(groundscript::bridgetime, 1);
  EXPECT_EQ(log.count("MOUNT GRD 1"), 1);
  EXPECT_EQ(log.count("MOUNT GRD CON"), 2);
  EXPECT_EQ(log.count("MOUNT GRD 2"), 2);
}

TEST_F(GroundSequencerTest, PiecesSitOnTheZeroLineAtTheSelectorsXExceptTheConnectingPiece) {
  pastSafeStart();
  random->pushInts({40, 0, 1});
  // One height serves both selectors, since the start piece draws none.
  random->pushFloats({0.55f});
  mountain(7.5f);
  mountain(11.0f);
  auto start = named("start0(Clone)");
  auto con = named("con1(Clone)");
  ASSERT_EQ(start.size(), 1u);
  ASSERT_EQ(con.size(), 1u);
  EXPECT_EQ(start[0]->transform().position(), (engine::Vec2{7.5f, 0.0f}));
  EXPECT_EQ(con[0]->transform().position(), (engine::Vec2{11.0f, 0.55f}));
}

TEST_F(GroundSequencerTest, AStateOutsideTheTableLaysNothingAndResetsToLevelGround) {
  // With strict mode on and nothing queued, a selector that drew a number for an unknown state
  // would be noticed.
  random->setStrict(true);
  groundscript::stat = 7;
  mountain();
  groundScriptSwamp::stat = 4;
  swamp();
  groundscriptWood::stat = -1;
  wood();
  EXPECT_TRUE(clones().empty());
  EXPECT_EQ(groundscript::stat, 0);
  EXPECT_EQ(groundScriptSwamp::stat, 0);
  EXPECT_EQ(groundscriptWood::stat, 0);
  EXPECT_EQ(countNamed("selector"), 0);
}

TEST_F(GroundSequencerTest, SwampCliffsLengthenOnNinetyAndEndOnEightyNine) {
  // 66 starts a cliff; after its connecting piece 90 lengthens it (gap piece, another
  // connecting piece), then 89 leads to the end piece.
  random->pushInts({66, 3, 90, 89, 5});
  // Each pair is a piece and the stat it leaves. The draws fall as 66, 3 on the start, 90 on the
  // first connecting piece, none on the gap, 89 on the second connecting piece and 5 on the end.
  const std::vector<std::pair<std::string, int>> expected = {
      {"start3(Clone)", 1}, {"con0(Clone)", 3}, {"space(Clone)", 1}, {"con0(Clone)", 2}, {"end5(Clone)", 0}};
  for (auto& [piece, stat] : expected) {
    swamp();
    EXPECT_EQ(laid(), piece);
    EXPECT_EQ(groundScriptSwamp::stat, stat) << piece;
    // The end piece itself releases the level here, whereas a mountain cliff holds it until the
    // plain ground that follows.
    EXPECT_EQ(controller->upgradelevel, stat == 0) << piece;
  }
  random->pushInts({65, 2});
  swamp();
  EXPECT_EQ(laid(), "ordinary(Clone)");
  EXPECT_EQ(groundScriptSwamp::stat, 0);
}

TEST_F(GroundSequencerTest, WoodCliffsStartAtSixtyOneAndTakeThreePieces) {
  // 60, 5 is plain ground and 61, 0 a cliff start; the connecting piece draws nothing, and 2 picks
  // the end.
  random->pushInts({60, 5, 61, 0, 2});
  wood();
  EXPECT_EQ(laid(), "ordinary(Clone)");
  EXPECT_TRUE(controller->upgradelevel);
  const std::vector<std::string> expected = {"start0(Clone)", "con0(Clone)", "end2(Clone)"};
  for (const std::string& piece : expected) {
    wood();
    EXPECT_EQ(laid(), piece);
    EXPECT_EQ(controller->upgradelevel, piece == "end2(Clone)") << piece;
  }
  EXPECT_EQ(groundscriptWood::stat, 0);
}

TEST_F(GroundSequencerTest, AHeldLevelBoundaryFiresOnlyOnceTheRunIsClosed) {
  pastSafeStart();
  // The distance goes from 12.4 to 12.6 while the cliff is open, so the level boundary between
  // them is crossed during the hold. It must be put off, not lost: levelpassed has to turn true
  // once plain ground closes the run.
  controller->distance = 12.4f;
  random->pushInts({80, 0, 0, 0, 10});
  random->pushFloats({0.0f});
  mountain();  // cliff start: held
  controller->distance = 12.6f;
  frames(2);
  EXPECT_FALSE(controller->levelpassed);
  mountain();
  mountain();
  EXPECT_FALSE(controller->levelpassed);
  mountain();  // plain ground after the end piece: released
  frames(1);
  EXPECT_TRUE(controller->levelpassed);
}

}  // namespace
