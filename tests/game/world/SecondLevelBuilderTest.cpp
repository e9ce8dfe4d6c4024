// The second-level builders: counters per fixed step against their thresholds, cadences, the
// state tables and heights, the fog obstacle flag, the cliff probe and the line on layer 20.
#include <string>

#include "game/run/mainfile.h"
#include "game/world/Fog2ndInit.h"
#include "game/world/FogObsGate.h"
#include "game/world/SWP2ndinit.h"
#include "game/world/WdBaseInit.h"
#include "game/world/WorldStream.h"
#include "game/world/cliffcheck.h"
#include "game/world/mtSecondBaseInit.h"
#include "game/world/pipelineinit.h"
#include "game/world/WorldFixture.h"

namespace {

using testing_support::ScopedScriptedRandom;
using world_test::marker;
using world_test::markers;

constexpr float kSecond = 60.0f;  // frames

// A builder adds to a distance counter and, at its checks, starts a group once the counter has
// passed a threshold and nothing holds it back; each group then raises the threshold. Tests skip
// the long wait by writing the counter directly, queue the draws in the order they are asked for,
// and step just enough frames for the checks they want. Clone names tell the set and the index of
// each piece.
class SecondLevelBuilderTest : public world_test::WorldTest {
 protected:
  SecondLevelBuilderTest() {
    engine::GameObject& camera = object("Main Camera");
    controller = &object("mainscript", &camera).addComponent<mainfile>();
    frames(1);
  }

  /// A builder that has started (its first check is done) when `started`.
  template <class Builder>
  Builder& builder(engine::Vec2 at = {10.0f, 1.5f}) {
    engine::GameObject& o = rider("builder", at);
    Builder& b = o.addComponent<Builder>();
    b.endI.reset(endOf(o));
    // This frame runs before the caller fills in the piece templates. That works because the
    // counter starts below the threshold, so the first check lays nothing.
    if (started) frames(1);
    return b;
  }
  mtSecondBaseInit& mountain() {
    auto& b = builder<mtSecondBaseInit>();
    b.obj = markers<15>("base");
    b.space = marker("space");
    return b;
  }
  pipelineinit& pipeline() {
    auto& b = builder<pipelineinit>();
    b.begobj = markers<4>("begin");
    b.contobj = markers<4>("cont");
    b.endobj = markers<3>("end");
    return b;
  }
  Fog2ndInit& fog() {
    auto& b = builder<Fog2ndInit>();
    b.begobj = markers<2>("begin");
    b.contobj = markers<2>("cont");
    b.contobj2 = markers<2>("second");
    b.endobj = markers<2>("end");
    return b;
  }
  template <class Builder>
  Builder& lone() {
    auto& b = builder<Builder>();
    b.obj = markers<6>("base");
    return b;
  }
  /// Game seconds until the first clone appears, or -1 within `limit` seconds.
  float secondsToFirstPiece(float limit) {
    // By the time the clones are looked at, f + 1 frames have passed, so a piece in the very first
    // frame counts as 1/60 s. A limit of 11 runs 660 frames.
    for (int f = 0; f < static_cast<int>(limit * kSecond); ++f) {
      frames(1);
      if (!clones().empty()) return static_cast<float>(f + 1) / kSecond;
    }
    return -1.0f;
  }
  /// A line-covering base at the builder's x.
  engine::GameObject& coverLine() { return box("cover", worldstream::secondBaseLayer, {10.0f, 0.0f}, {1.0f, 1.0f}); }

  mainfile* controller = nullptr;
  ScopedScriptedRandom random;
  bool started = true;
};

TEST_F(SecondLevelBuilderTest, FirstGroupsComeNoEarlierThanTheirThresholds) {
  struct Case {
    const char* name;
    float earliest;
  };
  // Counters grow by 0.1 per second: threshold 1 is passed after 10 s, threshold 2 after 20 s.
  for (const Case& c : {Case{"mountain", 10.0f}, Case{"pipeline", 10.0f}, Case{"fog", 20.0f}, Case{"swamp", 20.0f},
                        Case{"wood", 20.0f}}) {
    // Each builder gets its own scene and controller, so clones() starts empty and an earlier
    // builder cannot supply the piece.
    engine.openScene(1, c.name, [](engine::Scene&) {});
    engine::GameObject& camera = object("Main Camera");
    object("mainscript", &camera).addComponent<mainfile>();
    // With no frame stepped by the helper, the counter and the measured time start together.
    started = false;
    const std::string which = c.name;
    if (which == "mountain") mountain();
    if (which == "pipeline") pipeline();
    if (which == "fog") fog();
    if (which == "swamp") lone<SWP2ndinit>();
    if (which == "wood") lone<WdBaseInit>();
    const float at = secondsToFirstPiece(c.earliest + 1.0f);
    // The -1 for "no piece" fails here too, so a builder that lays nothing cannot pass.
    EXPECT_GT(at, c.earliest) << c.name;
    EXPECT_LT(at, c.earliest + 0.5f) << c.name;
  }
}

TEST_F(SecondLevelBuilderTest, MountainGroupsFollowTheirTableAndHeights) {
  auto& b = mountain();
  b.dist = 1.5f;  // due
  // base 3 (the group goes on), space, base 7 (goes on), space, base 0 (ends: threshold +1.2)
  random->pushInts({3, 31, 7, 51, 0, 50});
  // A base draws its index and then a roll, and a space draws nothing. The roll needed to go on
  // depends on the base: 31 is enough for base 3, while 50 still ends base 0. Ending adds the
  // drawn 1.2 to the threshold of 1, giving 2.2.
  random->pushFloats({1.2f});
  // Checks come about every 0.2 s, so 1.1 s has room for five, one per piece.
  frames(static_cast<int>(1.1f * kSecond));
  const std::vector<std::string> expected = {"base3(Clone)", "space(Clone)", "base7(Clone)", "space(Clone)",
                                             "base0(Clone)"};
  EXPECT_EQ(clones(), expected);
  EXPECT_EQ(b.stat, 0);
  EXPECT_FLOAT_EQ(b.tempdist, 2.2f);
  EXPECT_FLOAT_EQ(named("base3(Clone)")[0]->transform().position().y, 0.5f);
  EXPECT_FLOAT_EQ(named("space(Clone)")[0]->transform().position().y, 1.0f);
  EXPECT_FLOAT_EQ(named("base7(Clone)")[0]->transform().position().y, 0.51f);
  EXPECT_FLOAT_EQ(named("base3(Clone)")[0]->transform().position().x, 10.0f);
}

TEST_F(SecondLevelBuilderTest, ACounterFarAheadStartsGroupsBackToBack) {
  auto& b = mountain();
  b.dist = 5.0f;
  // Each group is one base ended at once; the threshold climbs 1 -> 2.5 -> 4 -> 5.5.
  random->pushInts({0, 0, 1, 0, 2, 0});
  // The drawn stretch is added to the old threshold, not to the counter. That is why a counter at
  // 5 passes three thresholds in a row and first falls short at 5.5.
  random->pushFloats({1.5f, 1.5f, 1.5f});
  frames(static_cast<int>(0.65f * kSecond));
  const std::vector<std::string> expected = {"base0(Clone)", "base1(Clone)", "base2(Clone)"};
  EXPECT_EQ(clones(), expected) << "three checks, three groups, no open stretch";
  frames(static_cast<int>(1.0f * kSecond));
  EXPECT_EQ(clones().size(), 3u) << "the threshold has overtaken the counter";
}

TEST_F(SecondLevelBuilderTest, ACoveredLineHoldsTheBuilderWhileItsCounterGrows) {
  auto& b = mountain();
  b.dist = 1.5f;
  engine::GameObject& cover = coverLine();
  frames(static_cast<int>(2.0f * kSecond));
  EXPECT_TRUE(clones().empty());
  // Two seconds at 0.1 per second add about 0.2; the check asks for slightly less to allow for
  // rounding.
  EXPECT_GT(b.dist, 1.5f + 0.19f);
  engine::destroy(cover);
  // Roll 0 ends the group at once and the threshold goes to 2, above the counter's 1.7 or so, so a
  // single base appears.
  random->pushInts({4, 0});
  random->pushFloats({1.0f});
  frames(static_cast<int>(0.3f * kSecond));
  EXPECT_EQ(clones(), std::vector<std::string>{"base4(Clone)"});
}

TEST_F(SecondLevelBuilderTest, PipelinesHoldTheLevelFromBeginToEnd) {
  auto& b = pipeline();
  b.dist = 1.5f;
  // 2 picks the begin piece; 1, 60 a continue piece that leads to another; 3, 61 one that leads to
  // the end; and 2 the end piece. Unlike the other builders here, this one can lay a piece on
  // every frame.
  random->pushInts({2, 1, 60, 3, 61, 2});
  random->pushFloats({0.6f, 0.2f});
  frames(1);
  EXPECT_EQ(clones().back(), "begin2(Clone)");
  EXPECT_FALSE(controller->upgradelevel);
  // The begin piece has already lifted the threshold above the counter of 1.5, yet the group goes
  // on: the threshold holds back only a new begin. The end piece later adds its 0.2 on top.
  EXPECT_FLOAT_EQ(b.tempdist, 1.6f);
  frames(2);
  EXPECT_EQ(b.stat, 5);
  EXPECT_FALSE(controller->upgradelevel);
  frames(1);
  const std::vector<std::string> expected = {"begin2(Clone)", "cont1(Clone)", "cont3(Clone)", "end2(Clone)"};
  EXPECT_EQ(clones(), expected);
  EXPECT_TRUE(controller->upgradelevel);
  EXPECT_EQ(b.stat, 0);
  EXPECT_FLOAT_EQ(b.tempdist, 1.8f);
}

TEST_F(SecondLevelBuilderTest, APassedLevelLeavesAnOpenPipelineOpen) {
  auto& b = pipeline();
  b.dist = 1.5f;
  random->pushInts({0});
  random->pushFloats({1.0f});
  frames(1);
  ASSERT_EQ(b.stat, 1);
  controller->levelpassed = true;
  // Strict mode would notice any further draw. Without an end piece nothing releases the hold, so
  // upgradelevel stays false.
  random->setStrict(true);
  frames(static_cast<int>(1.0f * kSecond));
  EXPECT_EQ(clones(), std::vector<std::string>{"begin0(Clone)"});
  EXPECT_FALSE(controller->upgradelevel);
}

TEST_F(SecondLevelBuilderTest, FogRollBoundariesAndTheObstacleFlag) {
  auto& b = fog();
  // 0.3 s is 18 frames, and one more makes sure that the check due in that time has run.
  const int check = static_cast<int>(0.3f * kSecond) + 1;
  b.distance = 3.0f;
  // Begin with 50: a lone piece, flag up, new threshold.
  random->pushInts({1, 50});
  random->pushFloats({0.5f});
  frames(check);
  ASSERT_EQ(clones(), std::vector<std::string>{"begin1(Clone)"});
  EXPECT_EQ(b.stat, 0);
  EXPECT_TRUE(FogObsGate::firstobs);
  // Fog sets its new threshold from the counter, about 3.0 + 0.5, where the mountain builder adds
  // to the old threshold. The tolerance covers what the counter gains before the check.
  EXPECT_NEAR(b.tempdistance, 3.5f, 0.05f);

  // Begin with 51 holds the flag down until the continue piece; 71 then asks for the second
  // continue piece (flag down again), and the end piece raises it.
  b.distance = 10.0f;
  random->pushInts({0, 51});
  frames(check);
  EXPECT_EQ(b.stat, 1);
  EXPECT_FALSE(FogObsGate::firstobs);
  EXPECT_FALSE(Fog2ndInit::groundObstaclesAllowed) << "one flag, two names";
  random->pushInts({1, 71});
  frames(check);
  EXPECT_EQ(b.stat, 2);
  EXPECT_TRUE(FogObsGate::firstobs);
  // The second continue piece draws its index and no roll, because the end piece is the only thing
  // that can follow it.
  random->pushInts({0});
  frames(check);
  EXPECT_EQ(b.stat, 3);
  EXPECT_FALSE(FogObsGate::firstobs);
  random->pushInts({1});
  random->pushFloats({1.3f});
  frames(check);
  EXPECT_EQ(b.stat, 0);
  EXPECT_TRUE(FogObsGate::firstobs);
  const std::vector<std::string> expected = {"begin1(Clone)", "begin0(Clone)", "cont1(Clone)", "second0(Clone)",
                                             "end1(Clone)"};
  EXPECT_EQ(clones(), expected);

  // After a continue piece 70 goes straight to the end piece.
  b.distance = 20.0f;
  // Setting the state by hand puts the builder at its continue piece without laying another begin
  // piece.
  b.stat = 1;
  random->pushInts({0, 70});
  frames(check);
  EXPECT_EQ(b.stat, 3);
}

TEST_F(SecondLevelBuilderTest, SwampAndWoodBasesWaitWhileTheirCliffProbeSeesACliff) {
  // The swamp builder's probe is its first child; the wood builder finds "cliffscript".
  engine::GameObject& swampProbe = rider("swamp probe", {30.0f, 1.5f});
  engine::GameObject& swampObject = object("swamp builder");
  swampObject.transform().setPosition({10.0f, 1.5f});
  // The probe is attached before the end marker is created. The other way round, the marker would
  // be the first child and the builder would look for its cliffcheck there.
  swampProbe.setParent(&swampObject);
  engine::GameObject& swampEnd = object("swamp end", &swampObject);
  swampEnd.transform().setLocalPosition({0.0f, -3.0f});
  auto& swampBuilder = swampObject.addComponent<SWP2ndinit>();
  swampBuilder.obj = markers<6>("sbase");
  swampBuilder.endI.reset(&swampEnd);
  engine::GameObject& woodProbe = rider("cliffscript", {50.0f, 1.5f});
  for (auto* probe : {&swampProbe, &woodProbe}) probe->addComponent<cliffcheck>().endI.reset(endOf(*probe));
  engine::GameObject& woodObject = rider("wood builder", {10.0f, 1.5f});
  auto& woodBuilder = woodObject.addComponent<WdBaseInit>();
  woodBuilder.obj = markers<6>("wbase");
  woodBuilder.endI.reset(endOf(woodObject));
  // The cliffs lie under the probes at x 30 and 50, away from the builders' own lines at x 10, so
  // only the probes can be what holds the builders.
  box("swamp cliff", worldstream::cliffProbeLayer, {30.0f, 0.0f});
  engine::GameObject& woodCliff = box("wood cliff", worldstream::cliffProbeLayer, {50.0f, 0.0f});
  frames(1);
  ASSERT_EQ(swampBuilder.cliffscript.get(), swampProbe.getComponent<cliffcheck>());
  ASSERT_EQ(woodBuilder.cliffscript.get(), woodProbe.getComponent<cliffcheck>());
  // 5 is well past the threshold of 2, so distance is no reason to wait.
  swampBuilder.distance = 5.0f;
  woodBuilder.distance = 5.0f;
  frames(static_cast<int>(1.0f * kSecond));
  EXPECT_TRUE(clones().empty());

  // Only the wood cliff goes. The swamp builder is still held, so the list must contain the wood
  // base and nothing else.
  engine::destroy(woodCliff);
  // A wood base stands alone and rolls for no follower: one draw picks it, and the other sets the
  // stretch to the next, counted from the counter as in fog.
  random->pushInts({4});
  random->pushFloats({0.5f});
  frames(static_cast<int>(0.35f * kSecond));
  ASSERT_EQ(clones(), std::vector<std::string>{"wbase4(Clone)"});
  engine::GameObject* base = named("wbase4(Clone)")[0];
  EXPECT_FLOAT_EQ(base->transform().position().y, 0.6f);
  EXPECT_NEAR(woodBuilder.tempdistance, woodBuilder.distance + 0.5f, 0.05f);
}

}  // namespace
