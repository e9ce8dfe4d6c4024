// Where the world's life sits: the level scene's milestone spawner, contact sound maker and the
// runner's plank sensor, the bridges' planks, the families' moving obstacles, and the punch of
// an obstacle hit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HazardFixture.h"
#include "content/Content.h"
#include "content/hazards/HazardSounds.h"
#include "content/hazards/ObstacleTemplates.h"
#include "content/Character.h"
#include "content/levels/LevelScenes.h"
#include "content/world/FairWorld.h"
#include "content/world/WorldGeometry.h"
#include "engine/render/Camera.h"
#include "game/run/charscript.h"
#include "content/world/GroundSets.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Renderer.h"
#include "game/hazards/bridgeDetect.h"
#include "game/hazards/collisionDetect.h"
#include "game/hazards/constantRotation.h"
#include "game/hazards/gravityscript.h"
#include "game/hazards/milesstonesInit.h"
#include "game/hazards/obsfallscript.h"
#include "game/hazards/typrroll.h"
#include "game/hazards/woodCutterSoundDelay.h"
#include "game/state/playerinfo.h"

namespace hazards_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using namespace content::hazards;
namespace g = content::world::geometry;

class WorldLifeContentTest : public HazardTest {
 protected:
  // Runs before any test body, so every object built there finds the layer table in place.
  WorldLifeContentTest() { content::applyLayerTable(); }

  template <class T>
  bool anyCarries(Family family) {
    // Builds one copy of each ground obstacle of the family and searches the copy with its
    // children. After the first match `||` skips the search, but the remaining templates are still
    // built and destroyed.
    bool found = false;
    for (const auto& t : groundObstacles(family)) {
      GameObject& copy = engine.instantiate(t, {500.0f, 0.0f});
      found = found || copy.getComponentInChildren<T>(true) != nullptr;
      engine.destroy(copy);
    }
    // Gives the engine a frame to clear away the destroyed copies before the next call.
    frames(1);
    return found;
  }
};

/// Stands in for the runner: counts a hit when one of its colliders enters a hurting trigger,
/// unless its shield holds (the real runner counts once for both its colliders, as this does).
class RunnerDouble : public engine::Behaviour {
 public:
  bool shield = false;

 protected:
  void onTriggerEnter(engine::Collider& other) override {
    // The runner has two circles and each one enters the trigger, so the latch keeps the count at
    // one. A shielded touch returns before the latch is set.
    if (other.layer() != content::layer::kObstacles || shield || counted_) return;
    counted_ = true;
    playerinfo::obstaclehit += 1.0f;
  }

 private:
  bool counted_ = false;
};

TEST_F(WorldLifeContentTest, TheLevelSceneCarriesItsMilestoneSpawnerContactSoundsAndPlankSensor) {
  engine.system<engine::Renderer>();
  content::registerScenes(engine);
  const auto* entry = engine.scenes().byIndex(content::levelSceneIndex(0));
  ASSERT_NE(entry, nullptr);
  engine.openScene(entry->index, entry->name, entry->build);
  // The behaviours find one another when they start, `mainscript` for instance, so frames have to
  // run before the checks.
  frames(2);
  GameObject* spawner = engine.find("milesstonesInit");
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->getComponent<milesstonesInit>(), nullptr);
  EXPECT_TRUE(spawner->getComponent<milesstonesInit>()->milestone);
  EXPECT_TRUE(spawner->getComponent<milesstonesInit>()->mainscript) << "it found the level controller";
  ASSERT_NE(collisionDetect::colldetect(), nullptr) << "the planks reach a contact sound maker";
  EXPECT_EQ(collisionDetect::colldetect()->audios.size(), 4u);
  GameObject* runner = engine.find("CHARACTER");
  ASSERT_NE(runner, nullptr);
  EXPECT_NE(runner->getComponentInChildren<bridgeDetect>(), nullptr);
  EXPECT_EQ(engine.find("rain"), nullptr) << "no rain in the mountain";
}

TEST_F(WorldLifeContentTest, EveryBridgeIsADeckOfWaitingPlanksSomeBoundToFall) {
  for (content::world::Family family : {content::world::Family::Mountain, content::world::Family::Pipeline,
                                        content::world::Family::Cave}) {
    GameObject& bridge = engine.instantiate(content::world::groundSet(family).bridge);
    int planks = 0, bound = 0;
    for (std::size_t i = 0; i < bridge.childCount(); ++i) {
      auto* give = bridge.child(i).getComponent<gravityscript>();
      // Children without the script are other parts of the bridge and count neither as planks nor
      // as bound to fall.
      if (!give) continue;
      ++planks;
      bound += give->goDown;
      // No frame has run yet, so this checks the planks as the template builds them: the script is
      // present but switched off until something enables it.
      EXPECT_FALSE(give->enabled()) << "a plank waits for the runner's heel";
      EXPECT_EQ(bridge.child(i).layer(), content::layer::kGround);
    }
    EXPECT_GE(planks, 6);
    // Some planks must fall and some must hold: with six planks, between one and five may be
    // bound.
    EXPECT_GE(bound, 1);
    EXPECT_LT(bound, planks);
  }
}

TEST_F(WorldLifeContentTest, FamiliesGetTheMovingObstaclesTheirWorldsSuggest) {
  EXPECT_TRUE(anyCarries<obsfallscript>(Family::Mountain));
  EXPECT_TRUE(anyCarries<obsfallscript>(Family::Cliff));
  EXPECT_TRUE(anyCarries<obsfallscript>(Family::Cave));
  // The families expected to lack a behaviour show that the search can fail, so the positive
  // answers mean something.
  EXPECT_FALSE(anyCarries<obsfallscript>(Family::Pipeline));
  EXPECT_TRUE(anyCarries<woodCutterSoundDelay>(Family::Wood));
  EXPECT_FALSE(anyCarries<woodCutterSoundDelay>(Family::Swamp));
  EXPECT_TRUE(anyCarries<constantRotation>(Family::Fog));
  EXPECT_TRUE(anyCarries<typrroll>(Family::Swamp));
  EXPECT_TRUE(anyCarries<typrroll>(Family::Pipeline));
  EXPECT_TRUE(anyCarries<collisionDetect>(Family::Cave)) << "a falling icicle thuds where it lands";
}

TEST_F(WorldLifeContentTest, AnObstacleHitPunchesOnceAndAShieldedTouchIsSilent) {
  playerinfo::data.efx = true;
  for (bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "shielded" : "bare");
    // Both passes share one audio system, so the punch of the bare pass must not be counted in the
    // shielded one.
    engine.system<engine::AudioSystem>().clearPlayLog();
    GameObject& obstacle = object("obstacle");
    obstacle.transform().setPosition({3.0f, 0.0f});
    GameObject& hurt = object("hurt", &obstacle);
    hurt.setLayer(content::layer::kObstacles);
    hurt.addComponent<engine::BoxCollider>(Vec2{1.0f, 1.0f}).setTrigger(true);
    addPunch(hurt);
    GameObject& runner = object("CHARACTER");
    runner.setTag("Player");
    auto& body = runner.addComponent<engine::Rigidbody>();
    body.setGravityScale(0.0f);
    // At 6 units a second the runner covers 6 units in the 60 frames. The trigger spans x = 2.5 to
    // 3.5, so a circle of radius 0.3 touches it at x = 2.2, after about 22 frames, and has left it
    // by the end.
    body.setVelocity({6.0f, 0.0f});
    runner.addComponent<engine::CircleCollider>(0.3f);
    // The second circle reaches the trigger as well, which is what could turn one hit into two
    // punches.
    runner.addComponent<engine::CircleCollider>(0.3f, Vec2{0.0f, 0.3f});
    runner.addComponent<RunnerDouble>().shield = shielded;
    frames(60);
    int punches = 0;
    for (const auto& r : engine.system<engine::AudioSystem>().playLog()) punches += r.clip == engine::sounds::kPunch;
    EXPECT_EQ(punches, shielded ? 0 : 1);
    engine.destroy(obstacle);
    engine.destroy(runner);
    // Lets both objects go before the next pass builds another "CHARACTER" and another obstacle.
    frames(1);
  }
}

TEST_F(WorldLifeContentTest, AFallenRockOrIcicleCostsTheRunnerTwentyOneWhereItLands) {
  for (Family family : {Family::Mountain, Family::Cave}) {
    SCOPED_TRACE(familyName(family));
    engine::GameObject& camera = object("Main Camera");
    // The hazard waits to be seen before it falls, so a camera has to exist before it is built.
    camera.addComponent<engine::Camera>();
    // The box is 1.6 high and centred 0.8 below the surface height, so its top lies exactly at
    // kSurfaceY.
    box("ground", content::layer::kGround, {0.0f, g::kSurfaceY - 0.8f}, {60.0f, 1.6f});
    engine::TemplatePtr falling;
    for (const auto& t : groundObstacles(family))
      if (t->name().starts_with("falling-")) falling = t;
    ASSERT_TRUE(falling);
    GameObject& hazard = engine.instantiate(falling, {6.0f, 0.0f});
    // 100 frames are about 1.67 s, just over the 1.6 s that the wait and the fall take together.
    frames(100);  // seen at once, released after 1 s, down within 0.6 s more
    // The hazard has been moving, so the colliders are brought up to date with the transforms
    // before the bounds are read.
    engine::Physics::current().syncTransforms();
    const engine::Rect hurt = hazard.findChild("hurt")->getComponent<engine::BoxCollider>()->bounds();
    EXPECT_LE(hurt.y + hurt.height - g::kSurfaceY, content::world::fair::kTallestObstacle) << "a grounded jump clears it";
    EXPECT_NEAR(hurt.y, g::kSurfaceY, 0.15f) << "it lies on the ground";
    // The runner is placed only after the landing, 6 units short of the hazard, so it meets the
    // hazard lying on the ground and not in the air.
    charscript& runner = *content::placeCharacter(engine.scene(), {0.0f, g::kSurfaceY}, nullptr).getComponent<charscript>();
    // Stops the drain of health while running, so whatever is lost below comes from the hazard.
    charscript::runFriction = 0.0f;
    frames(1);
    // Set after the runner's first frame, so that the count starts from exactly 100.
    runner.health = 100.0f;
    // Stops 3 units beyond the hazard, or after 300 frames (5 s) if the runner gets stuck, which
    // the next check then reports.
    for (int f = 0; f < 300 && runner.transform().position().x < 9.0f; ++f) frames(1);
    EXPECT_GE(runner.transform().position().x, 9.0f) << "the runner got past it";
    // One hit of 21 leaves 79; a second hit while passing through would leave 58.
    EXPECT_FLOAT_EQ(runner.health, 79.0f);
    // Opening an empty scene clears the camera, ground, hazard and runner, so that the next family
    // starts with none of them.
    engine.openScene(0, "empty", [](engine::Scene&) {});
  }
}

}  // namespace
}  // namespace hazards_test
