// The hazard content: every slot filled, each template built as the spawners and the runner
// expect, the mounting helpers, and the run scene with its spawners at work.
#include <gtest/gtest.h>

#include <set>

#include "HazardFixture.h"
#include "content/Content.h"
#include "content/hazards/AirHazards.h"
#include "content/hazards/BaseDressing.h"
#include "content/hazards/HazardLayout.h"
#include "content/hazards/HazardSpawners.h"
#include "content/hazards/HazardTestScenes.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/hazards/PickupTemplates.h"
#include "content/world/BaseSets.h"
#include "content/world/GroundSets.h"
#include "content/world/WorldGeometry.h"
#include "engine/physics/CircleCollider.h"
#include "game/hazards/ClfObsInit.h"
#include "game/hazards/FhObsinit.h"
#include "game/hazards/FogObsInit.h"
#include "game/hazards/MtObsInit.h"
#include "game/hazards/WDObInit.h"
#include "game/hazards/bonusscript.h"
#include "game/hazards/bonusscriptnormal.h"
#include "game/hazards/faninit1big.h"
#include "game/hazards/pipelineOBSinit.h"
#include "game/hazards/powerupinit.h"
#include "game/hazards/obsfallscript.h"
#include "game/world/cliffcheck.h"
#include "game/world/pipecheck.h"

namespace hazards_test {
namespace {

using namespace content::hazards;
namespace layer = content::layer;

// Sets the layer table and has pickup templates carry a PickupDouble, so tests can read the value
// a spawner or formation hands over.
class HazardContentTest : public HazardTest {
 protected:
  HazardContentTest() {
    content::applyLayerTable();
    setPickupBehaviourMaker([](engine::GameObject& carrier) { carrier.addComponent<PickupDouble>(); });
  }
  // The maker is a global setting that would outlast this fixture, so it is taken back for the
  // tests that follow.
  ~HazardContentTest() override { setPickupBehaviourMaker(nullptr); }
};

// Each family needs eight ground obstacles and six for the second level. Names go into a set, so a
// ground template used in two slots would leave fewer than eight. The second level is checked for
// valid templates only, not for distinct ones.
TEST_F(HazardContentTest, EveryFamilyFillsItsObstacleSlotsWithDistinctTemplates) {
  for (Family family : kFamilies) {
    SCOPED_TRACE(familyName(family));
    std::set<std::string> names;
    ASSERT_EQ(groundObstacles(family).size(), 8u);
    for (const auto& t : groundObstacles(family)) {
      ASSERT_TRUE(t && t->valid());
      names.insert(t->name());
    }
    EXPECT_EQ(names.size(), 8u);
    ASSERT_EQ(secondLevelObstacles(family).size(), 6u);
    for (const auto& t : secondLevelObstacles(family)) ASSERT_TRUE(t && t->valid());
  }
}

TEST_F(HazardContentTest, ObstacleIsSolidOnNineteenAndHurtsOnObstaclesFromTheGroundUp) {
  std::vector<engine::GameObject*> copies;
  float x = 0.0f;
  for (Family family : kFamilies)
    for (const auto& t : groundObstacles(family)) copies.push_back(&engine::instantiate(t, {x += 5.0f, 0.0f}));
  frames(1);  // the fan obstacle sets up its fan when it starts
  // Bounds are read from the physics world, so the transforms are brought up to date there first.
  engine::Physics::current().syncTransforms();
  for (engine::GameObject* copy : copies) {
    SCOPED_TRACE(copy->name());
    EXPECT_EQ(copy->layer(), layer::kSolidObstacles);
    auto* solid = copy->getComponent<engine::Collider>();
    // The collider on the root is the one the runner stands on or bumps into; the triggers that
    // hurt are looked for in the whole copy below.
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->isTrigger());
    bool hurts = false;
    for (auto* c : copy->getComponentsInChildren<engine::Collider>()) {
      if (!c->isTrigger() || c->layer() != layer::kObstacles) continue;
      // A falling obstacle starts high up, so neither the ground contact nor the height limit
      // applies to it.
      if (copy->getComponent<obsfallscript>()) continue;
      hurts = true;
      const engine::Rect r = c->bounds();
      // The lower edge of each hurting trigger sits on the ground line, and the trigger stays
      // under 1.6 units tall.
      EXPECT_NEAR(r.y, kGroundTop, 0.02f);  // stands on the ground below the zero line
      EXPECT_LT(r.height, 1.6f);            // a grounded jump clears it
    }
    EXPECT_TRUE(hurts || copy->getComponent<obsfallscript>()) << "a falling obstacle hangs at the top of the view";
  }
}

// Checks each boost slot as a carrier with its pickup below: the trigger circle, the body and the
// layer are on the root, while the behaviour is on child 0, named after the template with
// "(Clone)" added.
TEST_F(HazardContentTest, BoostSlotsCarryEveryKindUnderThePickupNames) {
  const std::set<std::string> expected{"shield", "magnet", "BandAid", "SpeedRun", "x2power", "doublejump",
                                       "collectable", "life", "mysteryBox", "score"};
  std::set<std::string> seen;
  for (const auto& t : boostSlots()) {
    ASSERT_TRUE(t);
    seen.insert(t->name());
    engine::GameObject& copy = engine::instantiate(t, {0.0f, 0.0f});
    EXPECT_EQ(copy.layer(), layer::kPowerups);
    ASSERT_GE(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0).name(), t->name() + "(Clone)");
    EXPECT_NE(copy.child(0).getComponent<PickupDouble>(), nullptr);
    ASSERT_NE(copy.getComponent<engine::CircleCollider>(), nullptr);
    EXPECT_TRUE(copy.getComponent<engine::CircleCollider>()->isTrigger());
    EXPECT_NE(copy.getComponent<engine::Rigidbody>(), nullptr);
  }
  // Comparing whole sets catches a missing kind as well as an unexpected one, while a kind may
  // fill several slots.
  EXPECT_EQ(seen, expected);
}

TEST_F(HazardContentTest, EnergyDotGetsItsValueAndPushFromTheSpawner) {
  engine::GameObject& camera = object("Main Camera");
  // Mounting creates an object named "powerUpsInits", which the next line looks up to reach the
  // spawner.
  mountPickupSpawner(camera);
  auto* spawner = engine::findObject("powerUpsInits")->getComponent<powerupinit>();
  frames(1);
  spawner->enegryno = 2.0f;
  testing_support::ScopedScriptedRandom random;
  // Queued after the spawner's first frame, so that frame cannot use up the scripted values.
  random->pushFloats({0.5f, 0.0f, 0.5f, 3.0f, 0.0f});
  // A frame of one millisecond lets the spawner act while hardly any time passes.
  engine.frame(0.001);
  engine::GameObject* dot = engine::findObject("energyDots(Clone)");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->layer(), layer::kPowerups);
  EXPECT_EQ(dot->child(0).name(), "energyDots(Clone)");
  // 3 is what a spawner dot of size 0.5 is worth. The value is read from child 0, where the pickup
  // behaviour sits.
  EXPECT_EQ(dot->child(0).getComponent<PickupDouble>()->value, 3);
  // The push shows in the body's velocity only once frames have run.
  frames(2);
  EXPECT_GT(dot->getComponent<engine::Rigidbody>()->velocity().x, 1.0f);
  EXPECT_NEAR(dot->getComponent<engine::Rigidbody>()->velocity().y, 0.0f, 1e-4f);  // no gravity
}

// Tag, layer, sound and body are all checked on the root. The sound has its clip and loops but is
// disabled, so a copy stays silent until something enables the source. Zero gravity keeps it from
// falling.
TEST_F(HazardContentTest, AirHazardsAreTaggedHurtAndWaitSilentForTheSpawner) {
  for (const auto& t : airHazards()) {
    SCOPED_TRACE(t->name());
    engine::GameObject& copy = engine::instantiate(t, {0.0f, 0.0f});
    EXPECT_EQ(copy.tag(), "airhurt");
    EXPECT_EQ(copy.layer(), layer::kObstacles);
    auto* sound = copy.getComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->enabled());
    EXPECT_TRUE(sound->loop());
    ASSERT_NE(sound->clip(), nullptr);
    ASSERT_NE(copy.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(copy.getComponent<engine::Rigidbody>()->gravityScale(), 0.0f);
  }
}

TEST_F(HazardContentTest, FormationsHoldDarkDotsWithTheirPickupAndFillWhenDue) {
  engine::GameObject& piece = object("piece");
  bonusscript::timeData = true;
  engine::GameObject& large = addLargeFormation(piece, {0.0f, 0.0f});
  // With one flag up and the other down, both outcomes show in one frame: the large formation
  // fills and the normal one removes itself.
  bonusscriptnormal::timeData = false;
  addNormalFormation(piece, {12.0f, 0.0f});
  ASSERT_GE(large.childCount(), 23u);
  for (std::size_t i = 0; i < 20; ++i) {
    // Read before the first frame, while the formation is still as the template built it.
    EXPECT_FALSE(large.child(i).activeSelf());
    EXPECT_EQ(large.child(i).child(0).name(), "energyDots(Clone)");
  }
  frames(1);
  EXPECT_EQ(large.child(0).activeSelf(), true);
  // The 20 dots and 3 markers are joined by 3 boosts, which take children 23 to 25.
  ASSERT_EQ(large.childCount(), 26u);
  for (std::size_t i = 23; i < 26; ++i) EXPECT_EQ(large.child(i).layer(), layer::kPowerups);
  EXPECT_EQ(engine::findObject("bonusFormationNormal"), nullptr);  // its flag was down
}

// The streamed world carries the formations: the normal one in plain ground, the large one
// where a cliff starts. Each fills in on the first piece laid after its bonus flag went up and
// lowers the flag; pieces laid meanwhile lose their formation.
TEST_F(HazardContentTest, GroundPiecesCarryTheFormationsThatFillWhenTheirBonusIsDue) {
  // Pieces get their formations through the dressing, so it is installed before the ground sets
  // are asked for and any piece is laid.
  installBaseDressing();
  const auto& set = content::world::groundSet(content::world::Family::Mountain);
  // Returns how many dots are lit in the named formation of a piece, or -1 when there is none.
  // That keeps "removed" apart from "present but dark", which gives 0. A formation already marked
  // for destruction counts as gone.
  auto dotsLit = [](engine::GameObject& piece, const char* formation) {
    for (std::size_t i = 0; i < piece.childCount(); ++i) {
      engine::GameObject& f = piece.child(i);
      if (f.name() != formation || f.isMarkedForDestroy()) continue;
      int lit = 0;
      // Only children whose name begins with "dot" count, so markers and boosts, active as well,
      // are left out.
      for (std::size_t d = 0; d < f.childCount(); ++d) lit += f.child(d).name().rfind("dot", 0) == 0 && f.child(d).activeSelf();
      return lit;
    }
    return -1;  // no formation (any more)
  };
  bonusscriptnormal::timeData = true;
  bonusscript::timeData = true;
  // The order matters: the plain piece is laid before the later one, so its formation takes the
  // flag and the later one finds it lowered.
  engine::GameObject& plain = engine.instantiate(set.ordinary, {0.0f, 0.0f});
  engine::GameObject& cliff = engine.instantiate(set.cliff1[2], {20.0f, 0.0f});
  engine::GameObject& later = engine.instantiate(set.ordinary, {40.0f, 0.0f});
  frames(1);
  EXPECT_GE(dotsLit(plain, "bonusFormationNormal"), 3);
  EXPECT_EQ(dotsLit(cliff, "bonusFormation"), 20);
  EXPECT_EQ(dotsLit(later, "bonusFormationNormal"), -1) << "one formation per bonus period";
  EXPECT_FALSE(bonusscriptnormal::timeData);
  EXPECT_FALSE(bonusscript::timeData);
}

// Mounts a spawner for each of the five families and checks its probes, its eight templates and
// its distance ahead of the camera. One frame then lets them start, which sets the static
// references and the links to the probes that are read afterwards.
TEST_F(HazardContentTest, MountedSpawnersCarryTheirProbesAndTemplates) {
  engine::GameObject& camera = object("Main Camera");
  struct Case {
    Family family;
    std::size_t probes;
  };
  for (Case c : {Case{Family::Pipeline, 3}, Case{Family::Cliff, 1}, Case{Family::Fog, 1}, Case{Family::Wood, 2},
                 Case{Family::Mountain, 1}}) {
    SCOPED_TRACE(familyName(c.family));
    engine::GameObject& s = mountObstacleSpawner(camera, c.family);
    // The counts match the links checked below: the pipeline has pipescript, pipescript2 and
    // footing, wood has cliffscript and basescript, cliff has only cliffscript and fog only
    // footing.
    EXPECT_EQ(s.childCount(), c.probes);
    auto* spawner = s.getComponent<ObstacleSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->obj.size(), 8u);
    EXPECT_FLOAT_EQ(s.transform().localPosition().x, kSpawnerAhead);
  }
  frames(1);
  EXPECT_NE(FhObsinit::fhobsinit.get(), nullptr);
  EXPECT_NE(FhObsinit::fhobsinit->pipescript.get(), nullptr);
  EXPECT_NE(FhObsinit::fhobsinit->pipescript2.get(), nullptr);
  EXPECT_NE(WDObInit::wdobinit->cliffscript.get(), nullptr);
  EXPECT_NE(WDObInit::wdobinit->basescript.get(), nullptr);
  EXPECT_NE(ClfObsInit::clfobsinit->cliffscript.get(), nullptr);
  // The families without a cliff probe of their own get the footing check.
  EXPECT_NE(FhObsinit::fhobsinit->footing.get(), nullptr);
  EXPECT_NE(FogObsInit::fogobsinit->footing.get(), nullptr);
  // The cliff family has a cliff probe already, so it gets no footing check.
  EXPECT_EQ(ClfObsInit::clfobsinit->footing.get(), nullptr);
}

TEST_F(HazardContentTest, CliffProbeOfAMountedSpawnerSeesAGapSensorNearItsFoot) {
  engine::GameObject& camera = object("Main Camera");
  engine::GameObject& s = mountObstacleSpawner(camera, Family::Mountain);
  frames(1);
  auto* spawner = s.getComponent<MtObsInit>();
  ASSERT_TRUE(spawner->cliffscript);
  // True means no gap was found; with nothing in the scene yet the probe must report the way as
  // clear.
  EXPECT_TRUE(spawner->cliffscript->check());
  // A gap sensor under the ground line, a unit ahead of the spawner.
  box("gap", layer::kCliffProbe, {kSpawnerAhead + 1.0f, kGroundTop - 1.5f}, {1.5f, 3.0f});
  // No frame runs after the box is added, so the physics world has to be told about it before the
  // probe asks again.
  engine::Physics::current().syncTransforms();
  EXPECT_FALSE(spawner->cliffscript->check());
}

TEST_F(HazardContentTest, GrantedPlacerInAPipelinePiecePutsAPipelineObstacleOnIt) {
  engine::GameObject& camera = object("Main Camera");
  mountObstacleSpawner(camera, Family::Pipeline);
  frames(1);
  // The grant is raised by hand after the spawner has started; the first placer that uses it
  // lowers it again.
  FhObsinit::scndbase = true;
  auto piece = engine::makeTemplate("pipe", [](engine::GameObject& root) {
    addSecondLevelPlacer(root, Family::Pipeline, {0.5f, 0.4f});
  });
  // Mountain has no second level, so asking for a placer there gives null and not an idle object.
  EXPECT_EQ(addSecondLevelPlacer(object("mountain base"), Family::Mountain, {}), nullptr);
  engine::GameObject& copy = engine::instantiate(piece, {20.0f, 0.0f});
  frames(1);
  // The placer is gone and the obstacle it placed is the only child left.
  ASSERT_EQ(copy.childCount(), 1u);
  const std::string name = copy.child(0).name();
  EXPECT_TRUE(name.starts_with("topObstacle-pipeline-")) << name;
  // The obstacle takes the placer's spot: the piece at (20, 0) plus the offset (0.5, 0.4).
  EXPECT_EQ(copy.child(0).transform().position(), (engine::Vec2{20.5f, 0.4f}));
  EXPECT_FALSE(FhObsinit::scndbase);
}

TEST_F(HazardContentTest, WorldBasesCarryPlacersThatPutObstaclesOnTheirSlab) {
  installBaseDressing();
  engine::GameObject& camera = object("Main Camera");
  mountObstacleSpawner(camera, Family::Pipeline);
  frames(1);
  // A single grant for two pieces: the first pipe laid uses it, and the second must do without.
  FhObsinit::scndbase = true;
  engine::GameObject& pipe = engine::instantiate(content::world::pipelines().contobj[0], {20.0f, 0.0f});
  engine::GameObject& second = engine::instantiate(content::world::pipelines().contobj[1], {30.0f, 0.0f});
  frames(1);
  engine::Physics::current().syncTransforms();
  engine::GameObject* top = nullptr;
  // A world base has other children too, so the obstacle is found by the start of its name.
  for (std::size_t i = 0; i < pipe.childCount(); ++i)
    if (pipe.child(i).name().starts_with("topObstacle-pipeline-")) top = &pipe.child(i);
  ASSERT_NE(top, nullptr);
  for (auto* c : top->getComponentsInChildren<engine::Collider>()) {
    if (c->isTrigger()) {
      // Here the triggers stand on the slab, so their lower edge is compared with kBaseTop and not
      // with the ground line.
      EXPECT_NEAR(c->bounds().y, content::world::geometry::kBaseTop, 0.02f);
    }
  }
  EXPECT_FALSE(FhObsinit::scndbase);
  for (std::size_t i = 0; i < second.childCount(); ++i) {
    EXPECT_FALSE(second.child(i).name().starts_with("topObstacle")) << "the grant is used up";
    // A placer without a grant removes itself too, so neither an obstacle nor a leftover placer
    // may remain on the second piece.
    EXPECT_NE(second.child(i).name(), "obstaclePlacer");
  }
  // The dressing is global, so it is taken off again for later tests.
  content::world::setBaseDressing(nullptr);
}

TEST_F(HazardContentTest, MountedCliffProbeSeesTheWorldsCliffPiecesAndNotPlainGround) {
  engine::GameObject& camera = object("Main Camera");
  engine::GameObject& s = mountObstacleSpawner(camera, Family::Cliff);
  frames(1);
  auto* spawner = s.getComponent<ClfObsInit>();
  const auto& set = content::world::groundSet(content::world::Family::Cliff);
  const float x = kSpawnerAhead;
  // The piece starts a unit before the probe's x, so that plain ground lies under the probe.
  engine::GameObject& plain = engine::instantiate(set.ordinary, {x - 1.0f, 0.0f});
  frames(1);
  engine::Physics::current().syncTransforms();
  EXPECT_TRUE(spawner->cliffscript->check());
  engine::destroy(plain);
  // The plain piece is replaced by a cliff piece at almost the same place. The frame that follows
  // completes the removal, and the sync shows the new colliders to the probe.
  engine::instantiate(set.cliffcon[0], {x - 0.5f, 0.0f});
  frames(1);
  engine::Physics::current().syncTransforms();
  EXPECT_FALSE(spawner->cliffscript->check());
}

// The pick between the two fans is left to chance, so either name is accepted.
TEST_F(HazardContentTest, FanObstaclePicksAFanThatTurns) {
  engine::GameObject& fan = engine::instantiate(fanObstacle(), {3.0f, 0.0f});
  frames(1);
  ASSERT_EQ(fan.childCount(), 1u);
  const std::string name = fan.child(0).name();
  EXPECT_TRUE(name == "fanBig(Clone)" || name == "fanSmall(Clone)") << name;
  engine::GameObject* blades = fan.child(0).findChild("blades");
  ASSERT_NE(blades, nullptr);
  const float before = blades->transform().localRotation();
  // Ten frames are enough for the blades to turn by a visible amount; only a change is asked for,
  // not a direction or speed.
  frames(10);
  EXPECT_NE(blades->transform().localRotation(), before);
}

// Plays one minute of the hazard run, 3600 frames, and checks two things: that obstacles and
// pickups keep coming, and that the number of live objects stays bounded.
TEST_F(HazardContentTest, RunSceneSpawnsObstaclesAndPickupsAndCleansUpBehind) {
  content::registerScenes(engine);
  const auto* entry = engine.scenes().byIndex(content::kHazardRunScene);
  ASSERT_NE(entry, nullptr);
  engine.openScene(entry->index, entry->name, entry->build);
  std::size_t peak = 0;
  int obstaclesSeen = 0;
  std::set<const engine::GameObject*> counted;
  for (int i = 0; i < 60 * 60; ++i) {
    frames(1);
    // The obstacles looked for are root objects. Inserting the pointer succeeds only once per
    // address, so one obstacle seen in many frames counts once. A new obstacle at a reused address
    // is not counted again, so the total can only come out low, which suits the lower bound below.
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->name().starts_with("obstacle-mountain-") && counted.insert(o).second) ++obstaclesSeen;
    // The peak is taken after the first 20 seconds, or 1200 frames, so it describes the run once
    // under way.
    if (i > 60 * 20) peak = std::max(peak, engine.objectsAlive());
  }
  EXPECT_GE(obstaclesSeen, 4);
  EXPECT_FALSE(clones().empty());
  // Things left behind are removed: the count stays flat instead of growing with the run.
  EXPECT_LT(peak, 700u);
}

}  // namespace
}  // namespace hazards_test
