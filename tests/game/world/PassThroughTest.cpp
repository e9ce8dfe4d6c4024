// The pass-through zones under raised bases, with the real character and the real pieces: a
// jump from under a slab rises through it and lands on its top, a run under a group of slabs
// keeps the runner passing through from the first piece to the last, and a run on the tops
// never drops through.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "content/Character.h"
#include "content/Layers.h"
#include "content/world/BaseSets.h"
#include "content/world/GroundSets.h"
#include "content/world/WorldGeometry.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/SecndbaseActivator.h"
#include "game/run/charscript.h"
#include "game/world/WorldFixture.h"

namespace {

namespace g = content::world::geometry;
using content::world::Family;

class PassThroughTest : public world_test::WorldTest {
 protected:
  charscript* runner = nullptr;
  float groupFrom = 2.0f;
  float groupTo = 0.0f;

  /// Flat ground, a fog group of three walkways at height 0 (the lowest slab any base has:
  /// 0.96 of room under it), and the runner on the ground left of it.
  void build() {
    content::applyLayerTable();
    const auto& plain = content::world::groundSet(Family::Fog).ordinary;
    for (float x = -6.0f; x < 40.0f; x += 6.0f - g::kMarkerInset) engine.instantiate(plain, {x, 0.0f});
    const auto& walkways = content::world::fogWalkways();
    // Laid as the builder lays them: each piece where the last one's line marker ends.
    float x = groupFrom;
    for (auto [piece, width] : {std::pair{walkways.begobj[0], 3.0f}, {walkways.contobj[0], 4.0f}, {walkways.endobj[0], 3.0f}}) {
      engine.instantiate(piece, {x, 0.0f});
      groupTo = x + width;
      x += width - g::kMarkerInset;
    }
    runner = content::placeCharacter(engine.scene(), {0.0f, g::kSurfaceY}, nullptr).getComponent<charscript>();
    charscript::runFriction = 0.0f;
    frames(3);
  }
  float x() { return runner->transform().position().x; }
  float y() { return runner->transform().position().y; }
  void runTo(float to) {
    for (int i = 0; i < 600 && x() < to; ++i) frames(1);
  }
};

TEST_F(PassThroughTest, AJumpFromUnderALowSlabRisesThroughItAndLandsOnItsTop) {
  build();
  runTo(groupFrom + 1.0f);
  ASSERT_LT(y(), g::kSurfaceY + 0.5f) << "the runner runs under the slab";
  EXPECT_TRUE(SecndbaseActivator::passingThrough());
  runner->charJump();
  // Up through the slab, over its top, and down onto it: standing on the top at the slab's
  // height, passing through nothing any more.
  frames(50);
  ASSERT_LT(x(), groupTo - 0.5f);
  EXPECT_NEAR(y(), g::kBaseTop + 0.32f, 0.06f);
  EXPECT_TRUE(charscript::grounded);
  EXPECT_FALSE(SecndbaseActivator::passingThrough());
}

TEST_F(PassThroughTest, UnderAGroupTheRunnerPassesThroughFromTheFirstPieceToTheLast) {
  build();
  int framesUnder = 0;
  for (int i = 0; i < 600 && x() < groupTo + 1.5f; ++i) {
    frames(1);
    if (x() > groupFrom + 0.1f && x() < groupTo - 0.4f) {
      ++framesUnder;
      ASSERT_TRUE(SecndbaseActivator::passingThrough()) << "at x " << x();
    }
  }
  EXPECT_GT(framesUnder, 50);
  EXPECT_FALSE(SecndbaseActivator::passingThrough()) << "clear of the group, the bases are solid again";
  // A jump now meets a slab like any other solid.
  EXPECT_NEAR(y(), g::kSurfaceY + 0.32f, 0.05f);
}

TEST_F(PassThroughTest, OnTheTopsTheRunnerCrossesEveryPieceOfTheGroupAndStepsOffItsEnd) {
  build();
  runner->transform().setPosition({groupFrom + 0.5f, g::kBaseTop + 0.32f});
  float lowest = 10.0f;
  while (x() < groupTo - 0.3f) {
    frames(1);
    lowest = std::min(lowest, y());
  }
  EXPECT_GT(lowest, g::kBaseTop + 0.2f) << "no drop through a slab on the way";
  runTo(groupTo + 3.0f);
  EXPECT_NEAR(y(), g::kSurfaceY + 0.32f, 0.05f) << "off the end onto the ground";
}

TEST_F(PassThroughTest, AZoneRemovedWithTheRunnerInsideLeavesTheSwitchOffUntilTheNextLeave) {
  build();
  runTo(groupFrom + 1.0f);
  ASSERT_TRUE(SecndbaseActivator::passingThrough());
  for (engine::GameObject* o : engine.scene().rootObjects())
    if (o->name().rfind("fog walkway", 0) == 0) engine::destroy(*o);
  frames(2);
  EXPECT_TRUE(SecndbaseActivator::passingThrough());
  // The next base passed under switches it back, the removed zone forgotten.
  engine.instantiate(content::world::fogWalkways().begobj[1], {x() + 2.0f, 0.0f});
  runTo(x() + 7.0f);
  EXPECT_FALSE(SecndbaseActivator::passingThrough());
}

}  // namespace
