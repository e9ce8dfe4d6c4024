/*
 * Creates pickups by object name in a running scene and checks what they give: points, a boost in
 * a slot, health, lives or a badge icon. The tests of the effects go through reactTo, which calls
 * react by hand on a pickup out of reach, so contact plays no part. The later tests run frames and
 * leave the collecting to the character or the magnet's pull. Points, lives and the pickup count
 * are static state in playerinfo, so they add up from one pickup to the next within a test.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "content/Layers.h"
#include "engine/physics/CircleCollider.h"
#include "game/hud/NamedMessage.h"
#include "game/hud/PWRcollectable.h"
#include "game/state/BoostIndex.h"
#include "game/state/playerinfo.h"
#include "support/ScriptedRandom.h"

namespace hud_test {
namespace {

class Pickups : public HudTest {
 protected:
  void SetUp() override { runScene(); }

  // The behaviour sits on the root's first child, not on the root itself, and the pointer is
  // dereferenced unchecked, so pass only roots built the way pickup() builds them.
  PWRcollectable& behaviourOf(engine::GameObject& root) { return *root.child(0).getComponent<PWRcollectable>(); }
  /// A pick-up far from the character, started, then applied.
  void reactTo(const std::string& name, int energy = 0) {
    engine::GameObject& root = pickup(name, {60.0f, 3.0f});
    behaviourOf(root).energyval = energy;
    frames(1);
    behaviourOf(root).react();
  }
};

TEST_F(Pickups, EachNameHasItsEffectAndOnlyNonEnergyPickupsCount) {
  struct Case {
    const char* name;
    int boost;  // -1: none
    float points;
  };
  const Case boosts[] = {{"shield(Clone)", BoostIndex::shield, 5},      {"magnet(Clone)", BoostIndex::magnet, 5},
                         {"BandAid(Clone)", BoostIndex::bandAid, 5},    {"SpeedRun(Clone)", BoostIndex::speedRun, 5},
                         {"x2power(Clone)", BoostIndex::doubleScore, 5}, {"doublejump(Clone)", BoostIndex::doubleJump, 5}};
  for (const Case& c : boosts) {
    // Points start from 0 for each case so the expected value is exact, while the pickup count
    // runs on and is compared with its value just before.
    playerinfo::realpoint = 0.0f;
    const float counted = playerinfo::pwrcollected;
    reactTo(c.name);
    EXPECT_EQ(playerinfo::pwrcollected, counted + 1.0f) << c.name;
    EXPECT_EQ(playerinfo::realpoint, c.points) << c.name;
    bool started = false;
    // Six boosts share three slots and earlier ones may still be running, so the new one is looked
    // for in each slot. Both conditions must hold for the same slot, because item alone does not
    // show that the boost is active.
    for (int s = 0; s < 3; ++s) started |= ui->slots().isact[static_cast<std::size_t>(s)] && ui->slots().item[static_cast<std::size_t>(s)] == c.boost;
    EXPECT_TRUE(started) << c.name;
  }

  // An energy dot: health and points, not counted.
  runner->health = 40.0f;
  const float counted = playerinfo::pwrcollected;
  reactTo("energyDots(Clone)", 3);
  EXPECT_EQ(runner->health, 43.0f);
  EXPECT_EQ(playerinfo::pwrcollected, counted);
}

TEST_F(Pickups, LifeHeartAndScoreBagShowTheirIconsOnTheBadge) {
  playerinfo::data.life = 5;
  reactTo("collectable(Clone)");
  EXPECT_EQ(playerinfo::data.life, 6);
  EXPECT_EQ(UiSprite::of(*badgeImage), iconSprite(7));
  // Points are a running total here: 5 for this pickup, 5 more for the life pickup makes 10, and
  // 50 for the score bag makes 60.
  EXPECT_EQ(playerinfo::realpoint, 5.0f);

  runner->health = 20.0f;
  // Drops the sounds of the first pickup, since the list below is compared as a whole.
  clearSounds();
  reactTo("life(Clone)");
  EXPECT_EQ(runner->health, 100.0f);
  EXPECT_EQ(UiSprite::of(*badgeImage), iconSprite(8));
  EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"powerup"});
  EXPECT_EQ(playerinfo::realpoint, 10.0f);

  reactTo("score(Clone)");
  EXPECT_EQ(playerinfo::realpoint, 60.0f);
  EXPECT_EQ(UiSprite::of(*badgeImage), iconSprite(6));
  EXPECT_EQ(playerinfo::pwrcollected, 3.0f);
}

TEST_F(Pickups, AnUnknownNameWritesADebugLineAndGivesNothing) {
  testing_support::LogCapture lines;
  // Names are matched exactly, case included.
  for (const char* name : {"Shield(Clone)", "shield", "heart(Clone)"}) {
    reactTo(name);
    EXPECT_TRUE(lines.contains(std::string("no match with powerups : ") + name));
  }
  EXPECT_EQ(playerinfo::pwrcollected, 0.0f);
  EXPECT_EQ(playerinfo::realpoint, 0.0f);
  EXPECT_FALSE(ui->slots().isact[0]);
}

/// Records the ranges asked for, answering with their highest value.
class RangeRecorder final : public engine::RandomSource {
 public:
  // Points at a vector owned by the test, which must outlive this source.
  std::vector<std::pair<int, int>>* asked;
  explicit RangeRecorder(std::vector<std::pair<int, int>>& log) : asked(&log) {}
  int range(int a, int b) override {
    asked->emplace_back(a, b);
    // The upper bound is exclusive, so a request for 0 to 6 is answered with 5.
    return b - 1;
  }
  float range(float a, float) override { return a; }
  void seed(std::uint64_t) override {}
};

TEST_F(Pickups, AMysteryBoxStartsARandomTimedBoostNeverTheHealthPack) {
  std::vector<std::pair<int, int>> asked;
  engine::Random::setSource(std::make_unique<RangeRecorder>(asked));
  reactTo("mysteryBox(Clone)");
  // Takes the recorder out before the first ASSERT, which can leave the test early and destroy the
  // vector the recorder writes to.
  engine::Random::setSource(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::pair<int, int>{0, 6})) << "drawn from 0 to 5";
  // The recorder's answer of 5 comes out as the double jump, the last boost that the draw can
  // reach.
  EXPECT_EQ(ui->slots().item[0], BoostIndex::doubleJump);
  EXPECT_EQ(playerinfo::pwrcollected, 1.0f);
}

TEST_F(Pickups, TheCharacterCollectsThroughReactAndRemovesThePickup) {
  engine::GameObject& dot = pickup("energyDots(Clone)", characterObject->transform().position(), true);
  // Set before the first frame, because the dot already lies on the character and may be collected
  // at once: 50 health plus 2 gives 52.
  behaviourOf(dot).energyval = 2;
  runner->health = 50.0f;
  frames(3);
  EXPECT_EQ(runner->health, 52.0f);
  EXPECT_EQ(playerinfo::realpoint, 1.0f);
  EXPECT_TRUE(engine.scene().find("energyDots(Clone)") == nullptr);
}

TEST_F(Pickups, TheMagnetPullsEachPickupWithItsOwnAcceleratingStep) {
  ui->generate(BoostIndex::magnet);  // the circle grows to 2.8
  engine::GameObject& first = pickup("score(Clone)", {2.7f, -1.5f});
  // Gives the first pickup a head start of ten frames before the second exists.
  frames(10);
  engine::GameObject& second = pickup("shield(Clone)", {1.5f, 0.5f});
  frames(2);
  PWRcollectable& a = behaviourOf(first);
  PWRcollectable& b = behaviourOf(second);
  ASSERT_TRUE(a.magnetforce);
  ASSERT_TRUE(b.magnetforce);
  EXPECT_GT(a.magnetforceValue, b.magnetforceValue) << "the one pulled longer moves faster";
  // The step grows by 0.5 a second, so ten frames at 60 a second make a difference of about 0.083.
  // The tolerance of 0.02 covers roughly two frames.
  EXPECT_NEAR(a.magnetforceValue - b.magnetforceValue, 10.0f / 60.0f * 0.5f, 0.02f);

  // A second touch (the area grows again) keeps the step.
  const float step = a.magnetforceValue;
  EXPECT_EQ(sendMessage(first.child(0), "magnettouch"), 1);
  EXPECT_NEAR(a.magnetforceValue, step, 1e-6f);

  // Both fly in and are collected.
  frames(60);
  EXPECT_EQ(engine.scene().find("score(Clone)"), nullptr);
  EXPECT_EQ(engine.scene().find("shield(Clone)"), nullptr);
  EXPECT_EQ(playerinfo::pwrcollected, 2.0f);
}

TEST_F(Pickups, ThePullNeverOvershootsTheCharacter) {
  engine::GameObject& root = pickup("score(Clone)", {1.0f, 1.0f});
  frames(1);
  PWRcollectable& p = behaviourOf(root);
  p.magnettouch();
  // Set after the touch, so the touch cannot replace it. A pull this strong would carry the pickup
  // far past the character if it were not cut to the remaining distance.
  p.magnetforceValue = 50.0f;
  const engine::Vec2 before = characterObject->transform().position();
  frames(1);
  // Moved onto the character in one step (and then collected).
  EXPECT_LT(engine::Vec2::distance(root.transform().position(), before), 0.5f);
}

TEST_F(Pickups, TheMagnetIgnoresEverythingButPickups) {
  engine::GameObject& other = pickup("score(Clone)", {0.3f, -1.7f});
  // Changed before any frame runs, so the magnet never meets the object on its usual layer. Its
  // name and behaviour stay those of a real pickup, which leaves the layer as the deciding factor.
  other.setLayer(content::layer::kObstacles);
  frames(3);
  EXPECT_FALSE(behaviourOf(other).magnetforce);
}

}  // namespace
}  // namespace hud_test
