// The second-level obstacle placers: the grant they need and consume, where the obstacle goes,
// and the process-wide no-repeat of the pipeline placer.
#include <gtest/gtest.h>

#include "HazardFixture.h"
#include "game/hazards/Clf2ndBaseObsInit.h"
#include "game/hazards/ClfObsInit.h"
#include "game/hazards/FhObsinit.h"
#include "game/hazards/Fog2ndObsInit.h"
#include "game/hazards/FogObsInit.h"
#include "game/hazards/WDObInit.h"
#include "game/hazards/Wd2NdObsInit.h"
#include "game/hazards/pipelineOBSinit.h"

namespace hazards_test {
namespace {

using testing_support::LogCapture;
using testing_support::ScopedScriptedRandom;

// Builds raised pieces that carry a placer, next to the ground spawner whose static grant and
// templates the placer uses. A piece does nothing until a frame is run, because the placer acts
// when it starts.
class SecondLevelPlacerTest : public HazardTest {
 protected:
  template <class S>
  S& groundSpawner() {
    // Six names in obj2 mean that a second-level draw runs from 0 to 5, and a scripted 3 yields
    // "top3(Clone)". The spawner is returned so that a test can read its `x`.
    S& s = object("spawner").addComponent<S>();
    s.obj = namedTemplates("obs", 8);
    s.obj2 = namedTemplates("top", 6);
    return s;
  }
  /// A raised piece at `at` carrying a placer of type P one unit above its origin.
  template <class P>
  engine::GameObject& piece(engine::Vec2 at) {
    // The placer sits on a child of its own, so when it removes itself the piece stays. A piece at
    // (10, 0.5) puts its placer at (10, 1.5).
    engine::GameObject& root = object("piece");
    root.transform().setPosition(at);
    engine::GameObject& rider = object("placer", &root);
    rider.transform().setLocalPosition({0.0f, 1.0f});
    rider.addComponent<P>();
    return root;
  }
  // Lists the obstacles on all pieces so far, in the order the scene holds its roots. Earlier
  // pieces stay in the scene, so the list grows during a test.
  std::vector<std::string> tops() {
    std::vector<std::string> out;
    for (engine::GameObject* p : engine.scene().rootObjects())
      if (p->name() == "piece")
        for (std::size_t i = 0; i < p->childCount(); ++i)
          if (p->child(i).name().starts_with("top")) out.push_back(p->child(i).name());
    return out;
  }
};

TEST_F(SecondLevelPlacerTest, PlacerWithoutAGrantRemovesItselfWithoutPlacing) {
  groundSpawner<ClfObsInit>();
  frames(1);
  // The grant is static and belongs to the spawner class, so it is withdrawn by hand after the
  // spawner's first frame and before the placer starts.
  ClfObsInit::scndbase = false;
  engine::GameObject& root = piece<Clf2ndBaseObsInit>({10.0f, 0.5f});
  frames(1);
  // Zero children means that the placer's own object has gone as well, not only its component.
  EXPECT_EQ(root.childCount(), 0u);
  EXPECT_TRUE(tops().empty());
}

TEST_F(SecondLevelPlacerTest, GrantIsConsumedByTheFirstPlacerAndTheObstacleRidesOnThePiece) {
  ScopedScriptedRandom random;
  auto& spawner = groundSpawner<FhObsinit>();
  frames(1);
  FhObsinit::scndbase = true;
  FhObsinit::distance = 0.4f;
  // One number is enough for two pieces: the second finds the grant spent and places nothing.
  random->pushInts({3});
  engine::GameObject& first = piece<pipelineOBSinit>({10.0f, 0.5f});
  engine::GameObject& second = piece<pipelineOBSinit>({14.0f, 0.5f});
  frames(1);

  // The single child left is the obstacle, since the placer has removed its own object.
  ASSERT_EQ(first.childCount(), 1u);
  engine::GameObject& top = first.child(0);
  EXPECT_EQ(top.name(), "top3(Clone)");
  EXPECT_EQ(top.transform().position(), (engine::Vec2{10.0f, 1.5f}));
  EXPECT_EQ(second.childCount(), 0u);
  EXPECT_FALSE(FhObsinit::scndbase);
  // The 0.4 set above makes the change visible: placing an obstacle has to bring the distance back
  // to about zero.
  EXPECT_LT(FhObsinit::distance, 0.01f);
  EXPECT_EQ(spawner.x.get(), nullptr);  // the spawner's own `x` is for ground obstacles

  // Moving the piece by -2 must carry the obstacle from x = 10 to x = 8, which holds only if it is
  // parented to the piece.
  first.transform().setPosition({8.0f, 0.5f});
  EXPECT_EQ(top.transform().position(), (engine::Vec2{8.0f, 1.5f}));
}

TEST_F(SecondLevelPlacerTest, PipelinePlacerNeverRepeatsAcrossInstancesTheOthersMay) {
  ScopedScriptedRandom random;
  groundSpawner<FhObsinit>();
  groundSpawner<FogObsInit>();
  frames(1);
  // 0 is the pipeline placers' `last` at first; 2 twice is redrawn for the second placer.
  random->pushInts({0, 2, 2, 4});
  // Each placement uses up the grant, so it is given again before every piece, with a frame in
  // between so that the placers draw one after the other.
  FhObsinit::scndbase = true;
  piece<pipelineOBSinit>({10.0f, 0.5f});
  frames(1);
  FhObsinit::scndbase = true;
  piece<pipelineOBSinit>({14.0f, 0.5f});
  frames(1);
  EXPECT_EQ(tops(), (std::vector<std::string>{"top2(Clone)", "top4(Clone)"}));
  // `last` is static and outlives the placers, which is how the second one knew of the first one's
  // 2.
  EXPECT_EQ(pipelineOBSinit::last, 4);

  // Two equal draws in a row are both accepted here, giving "top1" twice, where the pipeline
  // placer would have drawn again.
  random->pushInts({1, 1});
  FogObsInit::scndbase = true;
  piece<Fog2ndObsInit>({20.0f, 0.5f});
  frames(1);
  FogObsInit::scndbase = true;
  piece<Fog2ndObsInit>({24.0f, 0.5f});
  frames(1);
  EXPECT_EQ(tops(), (std::vector<std::string>{"top2(Clone)", "top4(Clone)", "top1(Clone)", "top1(Clone)"}));
}

TEST_F(SecondLevelPlacerTest, WoodPlacerUsesTheStartedSpawnerAndLogsTheObstacle) {
  LogCapture log;
  ScopedScriptedRandom random;
  groundSpawner<WDObInit>();
  WDObInit::scndbase = true;
  // The wood spawner's instance is set when it starts, which comes before the placer's start
  // when both are created in the same frame.
  EXPECT_EQ(WDObInit::wdobinit.get(), nullptr);
  engine::GameObject& root = piece<Wd2NdObsInit>({5.0f, 0.6f});
  // The number is drawn when the placer starts, so scripting it after the piece is built but
  // before the frame is early enough.
  random->pushInts({5});
  frames(1);
  ASSERT_EQ(root.childCount(), 1u);
  EXPECT_EQ(root.child(0).name(), "top5(Clone)");
  EXPECT_TRUE(log.contains("top5(Clone)"));
  EXPECT_FALSE(WDObInit::scndbase);
}

TEST_F(SecondLevelPlacerTest, InitObjsLeavesTheCopyBesideTheGivenObject) {
  ScopedScriptedRandom random;
  auto& spawner = groundSpawner<FhObsinit>();
  engine::GameObject& root = object("piece");
  root.transform().setPosition({4.0f, 0.5f});
  engine::GameObject& abc = object("abc", &root);
  abc.transform().setLocalPosition({1.0f, 1.0f});
  random->pushInts({4});
  // Called directly, with no grant, no placer and no frame. The copy lands where `abc` is in the
  // world, (4 + 1, 0.5 + 1) = (5, 1.5), but hangs under the parent of `abc`, and this route does
  // record it in `x`.
  spawner.initOBjs(abc);
  ASSERT_NE(spawner.x.get(), nullptr);
  EXPECT_EQ(spawner.x->name(), "top4(Clone)");
  EXPECT_EQ(spawner.x->parent(), &root);
  EXPECT_EQ(spawner.x->transform().position(), (engine::Vec2{5.0f, 1.5f}));
}

}  // namespace
}  // namespace hazards_test
