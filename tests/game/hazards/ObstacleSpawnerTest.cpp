// The ground obstacle spawners: spacing, the no-repeat choice, the probes, the second-level grant
// and the start values of each member.
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "game/hazards/ClfObsInit.h"
#include "game/hazards/FhObsinit.h"
#include "game/hazards/FogObsInit.h"
#include "game/hazards/MtObsInit.h"
#include "game/hazards/WDObInit.h"
#include "game/run/mainfile.h"
#include "game/world/cliffcheck.h"
#include "game/world/groundScriptSwamp.h"
#include "game/world/groundscript.h"
#include "game/world/groundscriptWood.h"
#include "game/world/pipecheck.h"

namespace hazards_test {
namespace {

using testing_support::LogCapture;
using testing_support::ScopedScriptedRandom;

constexpr double kStep = 0.02;  // one fixed step per frame

class ObstacleSpawnerTest : public HazardTest {
 protected:
  template <class S>
  S& spawner(int templates, engine::Vec2 at = {}) {
    engine::GameObject& host = object("spawner");
    host.transform().setPosition(at);
    S& s = host.addComponent<S>();
    s.obj = namedTemplates("obs", templates);
    s.obj2 = namedTemplates("top", 6);
    return s;
  }
  /// Steps (one per frame) until a new obstacle appears, or -1 within `limit`.
  int stepsUntilPlaced(int limit) {
    const std::size_t before = clones().size();
    for (int i = 1; i <= limit; ++i) {
      frames(1, kStep);
      if (clones().size() > before) return i;
    }
    return -1;
  }
  /// A collider on `layer` across every probe line near x.
  engine::GameObject& cover(int layer, float x = 0.0f) { return box("cover", layer, {x, -1.5f}, {2.0f, 1.0f}); }
  mainfile& levelController() {
    engine::GameObject& camera = object("Main Camera");
    return object("mainscript", &camera).addComponent<mainfile>();
  }
};

TEST_F(ObstacleSpawnerTest, FirstObstacleIsNeverTemplateZeroAndNoneComesTwiceInARow) {
  ScopedScriptedRandom random;
  // 0 and 24 are both template 0 (the `last` a spawner starts with); 13 is 5 again.
  random->pushInts({0, 24, 5, 13, 2, 10, 4});
  auto& s = spawner<MtObsInit>(8);
  frames(1);
  s.distance = 5.0f;
  frames(1);
  s.distance = 5.0f;
  frames(1);
  s.distance = 5.0f;
  frames(1);
  EXPECT_EQ(clones(), (std::vector<std::string>{"obs5(Clone)", "obs2(Clone)", "obs4(Clone)"}));
  EXPECT_EQ(s.last, 4);
}

TEST_F(ObstacleSpawnerTest, TwoTemplatesAlternateAndASingleOneRepeats) {
  auto& two = spawner<MtObsInit>(2);
  frames(1);
  for (int i = 0; i < 4; ++i) {
    two.distance = 5.0f;
    frames(1);
  }
  EXPECT_EQ(clones(), (std::vector<std::string>{"obs1(Clone)", "obs0(Clone)", "obs1(Clone)", "obs0(Clone)"}));
  engine::destroy(two.gameObject());
  for (const auto& name : {"obs0(Clone)", "obs1(Clone)"})
    for (engine::GameObject* o : roots(name)) engine::destroy(*o);
  frames(1);

  // Without a second choice the no-repeat rule cannot hold; the spawner goes on placing.
  auto& one = spawner<MtObsInit>(1);
  frames(1);
  one.distance = 5.0f;
  frames(1);
  one.distance = 5.0f;
  frames(1);
  EXPECT_EQ(clones(), (std::vector<std::string>{"obs0(Clone)", "obs0(Clone)"}));
}

TEST_F(ObstacleSpawnerTest, StillFhSpawnerPlacesByGameTimeAloneEvery233To500Steps) {
  ScopedScriptedRandom random;
  random->pushFloats({0.35f, 0.75f});
  spawner<FhObsinit>(6, {40.0f, 0.0f});
  // The first wait is 1, not drawn: 1 / 0.0015 steps.
  EXPECT_NEAR(stepsUntilPlaced(1000), 667, 1);
  EXPECT_NEAR(stepsUntilPlaced(1000), 234, 1);
  EXPECT_NEAR(stepsUntilPlaced(1000), 501, 1);
}

TEST_F(ObstacleSpawnerTest, FirstPlacementNeedsCounterPlusATHirtiethOfTheTravelToPassOne) {
  ScopedScriptedRandom random;
  random->setStrict(true);
  auto& s = spawner<MtObsInit>(8, {0.0f, 0.0f});
  frames(1, kStep);
  s.transform().setPosition({15.0f, 0.0f});  // travel / 30 = 0.5: the counter must pass 0.5
  random->pushInts({3});
  random->pushFloats({0.6f});
  EXPECT_NEAR(stepsUntilPlaced(1000), 200, 1);

  engine::GameObject& placed = *roots("obs3(Clone)").at(0);
  EXPECT_EQ(placed.transform().position(), (engine::Vec2{15.0f, 0.0f}));
  EXPECT_EQ(placed.parent(), nullptr);
  EXPECT_FLOAT_EQ(s.distance1, 15.0f);
  EXPECT_FLOAT_EQ(s.tempdistance, 0.6f);
  EXPECT_FLOAT_EQ(s.distance, 0.0f);
  EXPECT_EQ(s.x.get(), &placed);
}

TEST_F(ObstacleSpawnerTest, ObstacleTakesTheSpawnersRotation) {
  auto& s = spawner<MtObsInit>(3, {2.0f, 1.0f});
  s.transform().setRotation(10.0f);
  frames(1);
  s.distance = 5.0f;
  frames(1);
  ASSERT_EQ(clones().size(), 1u);
  engine::GameObject& placed = *engine::findObject(clones()[0]);
  EXPECT_EQ(placed.transform().position(), (engine::Vec2{2.0f, 0.0f}));
  EXPECT_FLOAT_EQ(placed.transform().rotation(), 10.0f);
}

TEST_F(ObstacleSpawnerTest, NothingWhileLevelPassedThenAtOnceWhenItClears) {
  mainfile& controller = levelController();
  frames(1, kStep);
  controller.levelpassed = true;
  spawner<ClfObsInit>(8);
  EXPECT_EQ(stepsUntilPlaced(600), -1);  // the counter has passed 1 long ago
  controller.levelpassed = false;
  EXPECT_EQ(stepsUntilPlaced(1), 1);
}

TEST_F(ObstacleSpawnerTest, FhOverABasePlacesOnlyWhenTheCounterModuloTwoIsBelowPointEight) {
  struct Case {
    float counter;
    bool places;
  };
  for (Case c : {Case{1.5f, false}, Case{2.5f, true}, Case{2.79f, true}, Case{2.81f, false}}) {
    SCOPED_TRACE(c.counter);
    auto recording = std::make_unique<RecordingRandom>();
    RecordingRandom& random = *recording;
    engine::Random::setSource(std::move(recording));
    random.ints = {7};
    random.floats = {0.5f};

    engine::GameObject& coverPiece = cover(content::layer::kBaseProbe, 50.0f);
    auto& s = spawner<FhObsinit>(8, {50.0f, 0.0f});
    probe<pipecheck>(s.gameObject());
    probe<pipecheck>(s.gameObject());
    frames(1);
    FhObsinit::scndbase = false;
    FhObsinit::distance = c.counter;
    random.intRanges.clear();
    frames(1);

    EXPECT_TRUE(FhObsinit::scndbase);
    EXPECT_FLOAT_EQ(FhObsinit::distance, 0.0f);
    EXPECT_FLOAT_EQ(s.tempdistance, 0.5f);
    EXPECT_EQ(clones().size(), c.places ? 1u : 0u);
    if (c.places) {
      // Over a base the choice is from the first six templates, not modulo the array.
      ASSERT_FALSE(random.intRanges.empty());
      EXPECT_EQ(random.intRanges[0], (std::pair<int, int>{0, 6}));
    }
    engine::Random::setSource(nullptr);
    engine::destroy(s.gameObject());
    engine::destroy(coverPiece);
    for (const std::string& name : clones()) engine::destroy(*engine::findObject(name));
    frames(1);
  }
}

TEST_F(ObstacleSpawnerTest, FhGrantsTheBaseWhenEitherProbeLineIsCovered) {
  auto& s = spawner<FhObsinit>(6);
  probe<pipecheck>(s.gameObject());
  probe<pipecheck>(s.gameObject()).transform().setLocalPosition({5.0f, 0.0f});
  cover(content::layer::kBaseProbe, 5.0f);  // under the second line only
  frames(1);
  FhObsinit::distance = 1.5f;
  frames(1);
  EXPECT_TRUE(FhObsinit::scndbase);
  EXPECT_TRUE(clones().empty());
}

TEST_F(ObstacleSpawnerTest, CliffSpawnerPlacesOffGapsAndGrantsOncePerInterval) {
  ScopedScriptedRandom random;
  random->pushFloats({0.4f, 0.7f, 0.5f});
  auto& s = spawner<ClfObsInit>(8);
  probe<cliffcheck>(s.gameObject());
  frames(1);

  // Clear ground and no grant yet: an obstacle, then the grant with a second fresh wait.
  ClfObsInit::distance = 1.5f;
  frames(1);
  EXPECT_EQ(clones().size(), 1u);
  EXPECT_TRUE(ClfObsInit::scndbase);
  EXPECT_FLOAT_EQ(s.tempdistance, 0.7f);

  // Over a gap with the grant up: nothing, and it stays due.
  engine::GameObject& gap = cover(content::layer::kCliffProbe);
  ClfObsInit::distance = 1.0f;
  frames(3);
  EXPECT_EQ(clones().size(), 1u);
  EXPECT_GT(ClfObsInit::distance, 1.0f);
  EXPECT_TRUE(s.isDue());

  // The gap passes: placed at once.
  engine::destroy(gap);
  frames(2);
  EXPECT_EQ(clones().size(), 2u);
}

TEST_F(ObstacleSpawnerTest, CliffSpawnerOverAGapWithoutAGrantGrantsAndRestarts) {
  auto& s = spawner<ClfObsInit>(8);
  probe<cliffcheck>(s.gameObject());
  cover(content::layer::kCliffProbe);
  frames(1);
  ClfObsInit::distance = 1.5f;
  frames(1);
  EXPECT_TRUE(clones().empty());
  EXPECT_TRUE(ClfObsInit::scndbase);
  EXPECT_LT(ClfObsInit::distance, 0.01f);
  EXPECT_FLOAT_EQ(s.distance1, 0.0f);
}

TEST_F(ObstacleSpawnerTest, FogSpawnerPlacesOnlyWhileGroundObstaclesAreAllowed) {
  auto& s = spawner<FogObsInit>(8);
  frames(1);
  EXPECT_TRUE(FogObsInit::firstobs);
  FogObsInit::firstobs = false;
  FogObsInit::distance = 1.5f;
  frames(1);
  EXPECT_TRUE(clones().empty());
  EXPECT_TRUE(FogObsInit::scndbase);
  EXPECT_LT(FogObsInit::distance, 0.01f);

  FogObsInit::firstobs = true;
  FogObsInit::distance = 1.5f;
  frames(1);
  EXPECT_EQ(clones().size(), 1u);
  EXPECT_FLOAT_EQ(s.distance1, 0.0f);
}

// The fog and pipeline families lay cliffs but their spawners have no cliff probe: the footing
// check keeps their obstacles off cliffs. Over a cliff they place nothing (the pipeline spawner
// stays due, the fog one grants the next base as it does when ground obstacles are off); on
// firm ground a due spawner places at once.
TEST_F(ObstacleSpawnerTest, FogAndPipelineSpawnersWaitWhileTheirFootingIsOverACliff) {
  for (bool fog : {true, false}) {
    ObstacleSpawner& s = fog ? static_cast<ObstacleSpawner&>(spawner<FogObsInit>(8, {fog ? 0.0f : 50.0f, 0.0f}))
                             : static_cast<ObstacleSpawner&>(spawner<FhObsinit>(6, {50.0f, 0.0f}));
    const float x = s.transform().position().x;
    engine::GameObject& footing = object("footing", &s.gameObject());
    engine::GameObject& end = object("end", &footing);
    end.transform().setLocalPosition({0.0f, -3.0f});
    footing.addComponent<cliffcheck>().endI = engine::Ref<engine::GameObject>(end);
    engine::GameObject& cliff = cover(content::layer::kCliffProbe, x);
    const std::size_t before = clones().size();
    frames(1);
    s.counter() = 1.5f;
    frames(3);
    EXPECT_EQ(clones().size(), before) << (fog ? "fog" : "pipeline") << ": nothing over the cliff";
    if (!fog) {
      EXPECT_GT(s.counter(), 1.5f) << "the pipeline spawner waits, due";
    }
    engine::destroy(cliff);
    frames(1);
    s.counter() = 1.5f;
    EXPECT_EQ(stepsUntilPlaced(2), 1) << (fog ? "fog" : "pipeline") << ": at once on firm ground";
  }
}

TEST_F(ObstacleSpawnerTest, MountainSpawnerWaitsOverAGapWithItsOwnCounter) {
  auto& a = spawner<MtObsInit>(8);
  probe<cliffcheck>(a.gameObject());
  auto& b = spawner<MtObsInit>(8, {100.0f, 0.0f});
  engine::GameObject& gap = cover(content::layer::kCliffProbe);
  frames(1);
  a.distance = 1.5f;
  frames(5);
  EXPECT_TRUE(clones().empty());
  EXPECT_GT(a.distance, 1.5f);
  EXPECT_LT(b.distance, 0.1f);  // per instance
  engine::destroy(gap);
  frames(2);
  EXPECT_EQ(clones().size(), 1u);
}

TEST_F(ObstacleSpawnerTest, WoodSpawnerWaitsOverAGapAndGrantsABaseOnce) {
  struct Case {
    bool cliffCovered;
    bool baseCovered;
    bool grantBefore;
    bool places;
    bool grantAfter;
    bool restarts;
  };
  const Case cases[] = {
      {false, false, false, true, false, true},  // clear: a ground obstacle
      {true, false, false, false, false, false},  // a gap only: wait
      {false, true, false, false, true, true},  // a base, no grant yet: grant and a new wait
      {true, true, false, false, true, true},
      {false, true, true, false, true, false},  // a base with the grant up: wait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cliffCovered << c.baseCovered << c.grantBefore);
    auto& s = spawner<WDObInit>(6);
    probe<cliffcheck>(s.gameObject());
    probe<pipecheck>(s.gameObject());
    std::vector<engine::GameObject*> covers;
    if (c.cliffCovered) covers.push_back(&cover(content::layer::kCliffProbe));
    if (c.baseCovered) covers.push_back(&cover(content::layer::kBaseProbe));
    WDObInit::scndbase = c.grantBefore;
    frames(1);
    EXPECT_EQ(WDObInit::scndbase, c.grantBefore);  // left as it was at start
    WDObInit::distance = 1.5f;
    frames(1);
    EXPECT_EQ(clones().size(), c.places ? 1u : 0u);
    EXPECT_EQ(WDObInit::scndbase, c.grantAfter);
    EXPECT_EQ(WDObInit::distance < 0.01f, c.restarts);

    engine::destroy(s.gameObject());
    for (engine::GameObject* o : covers) engine::destroy(*o);
    for (const std::string& name : clones()) engine::destroy(*engine::findObject(name));
    frames(1);
  }
}

TEST_F(ObstacleSpawnerTest, StartValuesResetTheGroundSequencersAndSetTheInstances) {
  groundscript::stat = 3;
  auto& clf = spawner<ClfObsInit>(8);
  EXPECT_EQ(ClfObsInit::clfobsinit.get(), &clf);  // as soon as it is created
  auto& fog = spawner<FogObsInit>(8);
  EXPECT_EQ(FogObsInit::fogobsinit.get(), &fog);
  auto& fh = spawner<FhObsinit>(6);
  EXPECT_EQ(FhObsinit::fhobsinit.get(), &fh);
  FhObsinit::distance = 0.3f;
  frames(1);
  EXPECT_EQ(groundscript::stat, 0);
  EXPECT_NEAR(FhObsinit::distance, 0.3f, 0.01f);  // left as it was
  EXPECT_EQ(clf.arlength, 8);
  EXPECT_EQ(fh.arlength2, 6);
  EXPECT_FLOAT_EQ(clf.tempdistance, 1.0f);

  groundscript::stat = 2;
  spawner<MtObsInit>(8);
  frames(1);
  EXPECT_EQ(groundscript::stat, 0);

  groundscriptWood::stat = 2;
  groundScriptSwamp::stat = 3;
  auto& wd = spawner<WDObInit>(6);
  EXPECT_EQ(WDObInit::wdobinit.get(), nullptr);  // set when it starts
  frames(1);
  EXPECT_EQ(WDObInit::wdobinit.get(), &wd);
  EXPECT_EQ(groundscriptWood::stat, 0);
  EXPECT_EQ(groundScriptSwamp::stat, 0);
}

TEST_F(ObstacleSpawnerTest, NextWaitLogsTheLevelScaledBandButDoesNotScale) {
  LogCapture log;
  ScopedScriptedRandom random;
  random->pushFloats({0.75f, 0.5f});
  EXPECT_FLOAT_EQ(FhObsinit::getNextObjInitTime(), 0.75f);
  EXPECT_EQ(log.lines().back(), "OBINIT 0.35 / 0.75");

  mainfile& controller = levelController();
  frames(1);
  controller.level = 2;
  EXPECT_FLOAT_EQ(FhObsinit::getNextObjInitTime(), 0.5f);
  EXPECT_EQ(log.lines().back(), "OBINIT 0.1166667 / 0.25");
}

}  // namespace
}  // namespace hazards_test
