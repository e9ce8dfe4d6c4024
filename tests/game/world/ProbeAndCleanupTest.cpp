// The cliff and base probes, the clean-up triggers behind the view, the remover that acts when
// its object leaves the view, and the end-of-game switch.
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/WorldStream.h"
#include "game/world/cliffcheck.h"
#include "game/world/destroyscript.h"
#include "game/world/grd_ToEnd.h"
#include "game/world/optimizeInit2.h"
#include "game/world/optimizeInitforFog.h"
#include "game/world/pipecheck.h"
#include "game/world/pipelineobjdestroter.h"
#include "game/world/soloContentRemover.h"
#include "game/world/WorldFixture.h"

namespace {

// Probes are asked directly through check(), while the cleaners, the remover and the end switch
// act by themselves as frames pass. Objects that may be destroyed are held through engine::Ref,
// which turns empty once its object is gone, so a test can still ask about them afterwards.
class ProbeAndCleanupTest : public world_test::WorldTest {
 protected:
  template <class Probe>
  Probe& probe(engine::Vec2 at) {
    engine::GameObject& o = rider("probe", at);
    Probe& p = o.addComponent<Probe>();
    // The probe's line ends at this marker, so it has to be set before check() is asked.
    p.endI.reset(endOf(o));
    return p;
  }
  /// A clean-up trigger 2 x 4 at `at`.
  template <class Cleaner>
  engine::GameObject& cleaner(engine::Vec2 at) {
    engine::GameObject& o = box("cleanup", 24, at, {2.0f, 4.0f});
    o.getComponent<engine::BoxCollider>()->setTrigger(true);
    o.addComponent<Cleaner>();
    return o;
  }
  // An object marked for destruction can still be reached for a while, so a filled Ref alone does
  // not count as alive.
  bool alive(const engine::Ref<engine::GameObject>& o) { return o && !o->isMarkedForDestroy(); }
};

// check() answers true while the line is clear and false once something on the probe's layer lies
// on it. No frame is stepped between moving a box and asking, so the answer must follow the
// positions of the moment.
TEST_F(ProbeAndCleanupTest, ProbesReportWhetherTheirLayerLiesOnTheLine) {
  auto& cliff = probe<cliffcheck>({0.0f, 1.5f});
  auto& base = probe<pipecheck>({0.0f, 1.5f});
  EXPECT_TRUE(cliff.check());
  EXPECT_TRUE(base.check());

  engine::GameObject& sensor = box("cliff sensor", worldstream::cliffProbeLayer, {0.0f, 0.0f});
  EXPECT_FALSE(cliff.check());
  EXPECT_TRUE(base.check()) << "each probe sees its own layer only";
  EXPECT_FALSE(cliff.check()) << "asking again changes nothing";

  sensor.transform().setPosition({3.0f, 0.0f});
  EXPECT_TRUE(cliff.check()) << "off the line";
  box("raised base", worldstream::secondBaseLayer, {0.0f, -1.0f}, {4.0f, 0.3f});
  EXPECT_FALSE(base.check());
  box("beyond the end", worldstream::cliffProbeLayer, {0.0f, -2.5f});
  EXPECT_TRUE(cliff.check()) << "the line ends at its marker";
}

TEST_F(ProbeAndCleanupTest, DestroyscriptCatchesAnythingThatEntersIt) {
  // The trigger spans x from -1 to 1. At 5 the piece, 2 wide, begins at 4 and is clear of it;
  // moved to 1.5 it begins at 0.5 and overlaps.
  cleaner<destroyscript>({0.0f, 0.0f});
  engine::Ref<engine::GameObject> piece(box("piece", 15, {5.0f, 0.0f}, {2.0f, 2.0f}));
  // The child gets no collider, so it can go only through its parent.
  engine::Ref<engine::GameObject> child(object("inner part", piece.get()));
  engine::Ref<engine::GameObject> runner(object("runner"));
  runner->addComponent<engine::Rigidbody>().setGravityScale(0.0f);
  runner->addComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
  runner->transform().setPosition({-5.0f, 0.0f});
  frames(5);
  EXPECT_TRUE(alive(piece));
  EXPECT_TRUE(alive(runner));

  piece->transform().setPosition({1.5f, 0.0f});  // as the view moves over it
  runner->transform().setPosition({0.5f, 0.0f});
  frames(3);
  EXPECT_FALSE(piece) << "a static piece";
  EXPECT_FALSE(child) << "children go with it";
  EXPECT_FALSE(runner) << "no filter: a body as well";
}

TEST_F(ProbeAndCleanupTest, ThePipelineCleanerTakesOnlyLayer19) {
  // All three boxes overlap the trigger from the start, so the layer alone decides which one is
  // taken.
  cleaner<pipelineobjdestroter>({0.0f, 0.0f});
  engine::Ref<engine::GameObject> obstacle(box("obstacle", 19, {0.5f, 0.0f}));
  engine::Ref<engine::GameObject> base(box("base", 20, {0.0f, 0.5f}, {4.0f, 0.4f}));
  engine::Ref<engine::GameObject> ground(box("ground", 8, {0.0f, -1.0f}, {4.0f, 0.4f}));
  frames(5);
  EXPECT_FALSE(obstacle);
  EXPECT_TRUE(alive(base));
  EXPECT_TRUE(alive(ground));
}

TEST_F(ProbeAndCleanupTest, TheSoloRemoverActsWhenItsObjectLeavesTheView) {
  engine.system<engine::Renderer>();
  object("Main Camera").addComponent<engine::Camera>().setOrthographicSize(5.0f);
  auto make = [this](const std::string& name, engine::Vec2 at) {
    engine::GameObject& o = object(name);
    o.transform().setPosition(at);
    o.addComponent<engine::SpriteRenderer>(engine::Shape::rect(1.0f, 1.0f));
    o.addComponent<soloContentRemover>();
    return engine::Ref<engine::GameObject>(o);
  };
  auto inView = make("in view", {0.0f, 0.0f});
  // Being out of view from the start must not count as leaving it, or a piece laid ahead of the
  // camera would vanish before it scrolled in.
  auto ahead = make("ahead", {30.0f, 0.0f});
  testing_support::LogCapture log;
  frames(30);
  EXPECT_TRUE(alive(inView)) << "staying in view";
  EXPECT_TRUE(alive(ahead)) << "never seen yet";
  EXPECT_EQ(log.count("Destroy NOW"), 0);

  // Seen before and outside now: this is the change that removes an object.
  inView->transform().setPosition({-30.0f, 0.0f});
  frames(2);
  EXPECT_FALSE(inView);
  EXPECT_TRUE(alive(ahead));
  EXPECT_EQ(log.count("Destroy NOW"), 1);
}

TEST_F(ProbeAndCleanupTest, TheEndSwitchStopsTheListedScenery) {
  object("Main Camera");
  std::vector<engine::Ref<engine::GameObject>> listed;
  for (int k = 0; k < 5; ++k) {
    engine::GameObject& o = object("scenery " + std::to_string(k));
    o.addComponent<engine::BoxCollider>(engine::Vec2{20.0f, 1.0f});
    o.addComponent<engine::Rigidbody>().setGravityScale(0.0f);
    // Even entries carry one tile behaviour and odd entries the other, so the switch has to remove
    // both kinds.
    if (k % 2 == 0) o.addComponent<optimizeInit2>();
    else o.addComponent<optimizeInitforFog>().val = 2;
    listed.emplace_back(o);
  }
  frames(1);
  int drifts = 0;
  // The hook is replaced by a counter, which shows each enabling handing over the whole list: 5
  // calls, then 10.
  grd_ToEnd::removeSideMovement = [&drifts](engine::GameObject&) { ++drifts; };
  engine::GameObject& holder = object("end switch");
  // The holder stays inactive until obj is filled, since the switch acts on being enabled and
  // would otherwise find an empty list.
  holder.setActive(false);
  auto& end = holder.addComponent<grd_ToEnd>();
  end.obj = listed;
  holder.setActive(true);
  frames(1);
  EXPECT_EQ(grd_ToEnd::instance.get(), &end);
  EXPECT_EQ(drifts, 5);
  for (auto& o : listed) {
    EXPECT_EQ(o->getComponent<optimizeInit2>(), nullptr) << o->name();
    EXPECT_EQ(o->getComponent<optimizeInitforFog>(), nullptr) << o->name();
  }

  holder.setActive(false);
  holder.setActive(true);
  frames(1);
  EXPECT_EQ(drifts, 10) << "a second enabling finds no tile behaviours to remove";

  // Only the first four entries lose their bodies; the fifth keeps its own, which is what k < 4
  // states below.
  end.removeBodies();
  frames(1);
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(listed[static_cast<std::size_t>(k)]->getComponent<engine::Rigidbody>() == nullptr, k < 4) << k;
  end.obj.resize(2);
  end.removeBodies();  // fewer than four entries: nothing to trip over
}

}  // namespace
