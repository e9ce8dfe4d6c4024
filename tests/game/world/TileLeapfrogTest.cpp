// The background tiles that leapfrog the camera: when each member jumps, by how much, the
// seam-closing slide-back, catching up one jump per period, the climax stop and the fog tiles.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/mainfile.h"
#include "game/world/OptimizeInit.h"
#include "game/world/optimiZeInit3.h"
#include "game/world/optimizeInit2.h"
#include "game/world/optimizeInit4.h"
#include "game/world/optimizeInitforFog.h"
#include "game/world/positioncorrector.h"
#include "game/world/WorldFixture.h"

namespace {

using testing_support::ScopedScriptedRandom;

// The layer shared by every tile that `tile()` builds. A corrector stops only at contacts on its
// own layer, so neighbours need this number, and the other-layer test uses 25 to be ignored.
constexpr int kRowLayer = 23;

// The camera is made in the constructor, before any tile, and stays at x = 0 until a test calls
// `cameraAt`. Its half height of 5 at 16:9 gives a half view of about 8.89 units, the figure
// behind the jump thresholds below.
class TileLeapfrogTest : public world_test::WorldTest {
 protected:
  TileLeapfrogTest() {
    camera = &object("Main Camera");
    camera->addComponent<engine::Camera>().setOrthographicSize(5.0f);
    halfView = 5.0f * 16.0f / 9.0f;
  }

  /// A tile at `x` measured by a box `width` wide (centred on the pivot unless `leftPivot`).
  template <class Tile>
  Tile& tile(const std::string& name, float x, float width, bool leftPivot = false, bool trigger = true) {
    engine::GameObject& o = object(name);
    o.setLayer(kRowLayer);
    o.transform().setPosition({x, 0.0f});
    // With a left pivot the box is shifted by half its width so that it starts at the pivot: a
    // width of 20 gives an offset of 10 and a span from 0 to 20.
    auto& box = o.addComponent<engine::BoxCollider>(engine::Vec2{width, 2.0f},
                                                   engine::Vec2{leftPivot ? width * 0.5f : 0.0f, 0.0f});
    box.setTrigger(trigger);
    // The tile component goes on last, when its layer, position and box are in place. Tests set
    // its public fields after this returns and before the first `frames()` call, which is when the
    // tile measures itself.
    return o.addComponent<Tile>();
  }
  void cameraAt(float x) { camera->transform().setPosition({x, 0.0f}); }
  static float x(const engine::Component& c) { return c.transform().position().x; }

  engine::GameObject* camera = nullptr;
  float halfView = 0.0f;
};

// Two ways to land: a tile with a `succeederObject` is placed one full width beyond that object,
// here 100 + 20 = 120, while a tile without one moves on from its own position by two widths, 0 +
// 40.
TEST_F(TileLeapfrogTest, AMiddleAnchoredTileJumpsPastTheViewAndByItsFullWidth) {
  auto& leader = tile<OptimizeInit>("leader", 100.0f, 20.0f);
  leader.middleAnchor = true;
  auto& follower = tile<OptimizeInit>("follower", 0.0f, 20.0f);
  follower.middleAnchor = true;
  follower.succeederObject.reset(&leader.gameObject());
  auto& lone = tile<OptimizeInit>("lone", 0.0f, 20.0f);
  lone.middleAnchor = true;
  frames(1);
  EXPECT_FLOAT_EQ(follower.size, 10.0f);
  EXPECT_NEAR(follower.cameraHalfWidth, halfView + 2.0f, 1e-4f);
  EXPECT_EQ(lone.gameObject().getComponent<engine::BoxCollider>(), nullptr) << "the stick goes";

  // The right end (centre + half width) must pass the line 2 units left of the view.
  cameraAt(10.0f + halfView + 2.0f - 0.01f);
  frames(1);
  EXPECT_FLOAT_EQ(x(follower), 0.0f);
  cameraAt(10.0f + halfView + 2.0f + 0.01f);
  frames(1);
  EXPECT_FLOAT_EQ(x(follower), 120.0f) << "right behind the tile it follows";
  EXPECT_FLOAT_EQ(x(lone), 40.0f) << "twice its full width";
}

TEST_F(TileLeapfrogTest, WithoutCorrectionATileLandsExactlyAndWithItSlidesBackAgainstItsNeighbour) {
  // This tile ends at -20, already left of the line at -10.89 with the camera at 0, so it jumps in
  // the first frame: 100 + 20 = 120, with no extra half unit.
  auto& exact = tile<OptimizeInit>("exact", -40.0f, 20.0f, true);
  exact.succeederObject.reset(&tile<OptimizeInit>("exact leader", 100.0f, 20.0f, true).gameObject());
  exact.colliderPersists = true;
  auto& leader = tile<OptimizeInit>("leader", 0.0f, 20.0f, true);
  leader.correctPosition = true;
  // The follower spans -21 to -1, so it stays put while the camera is at 0. Moving the camera to
  // about 11.89 puts the line at 1: the follower has passed it, but the leader, ending at 20, has
  // not.
  auto& follower = tile<OptimizeInit>("follower", -21.0f, 20.0f, true);
  follower.correctPosition = true;
  follower.succeederObject.reset(&leader.gameObject());
  frames(1);
  EXPECT_FLOAT_EQ(x(exact), 120.0f);
  EXPECT_EQ(exact.gameObject().getComponent<positioncorrector>(), nullptr);

  cameraAt(1.0f + halfView + 2.0f);
  frames(1);
  EXPECT_FLOAT_EQ(x(follower), 20.5f) << "half a unit beyond its place";
  ASSERT_NE(follower.gameObject().getComponent<positioncorrector>(), nullptr);
  // The corrector slides the tile left from 20.5 until it touches the leader's end at 20. It moves
  // in steps, so it may overlap the neighbour slightly; the test allows two steps.
  frames(30);
  const float seam = x(follower) - 20.0f;
  EXPECT_LE(seam, 0.02f) << "closed";
  EXPECT_GE(seam, -2.0f * positioncorrector::step) << "stopped at the neighbour";
  EXPECT_EQ(follower.gameObject().getComponent<positioncorrector>(), nullptr) << "removed itself";
  const float stopped = x(follower);
  frames(10);
  EXPECT_FLOAT_EQ(x(follower), stopped);
}

TEST_F(TileLeapfrogTest, ACorrectorIgnoresContactsOnOtherLayers) {
  engine::GameObject& tileObject = object("tile");
  tileObject.setLayer(kRowLayer);
  tileObject.addComponent<engine::BoxCollider>(engine::Vec2{2.0f, 2.0f}).setTrigger(true);
  auto& corrector = tileObject.addComponent<positioncorrector>();
  corrector.debug = true;
  // The corrector destroys its own component, so the test watches it through a `Ref`, which turns
  // false then, where the plain reference would dangle.
  engine::Ref<positioncorrector> ref(corrector);
  box("other layer", 25, {-1.5f, 0.0f});
  testing_support::LogCapture log;
  frames(10);
  EXPECT_TRUE(ref) << "slides on past another layer";
  EXPECT_TRUE(log.contains("positionCorrect UPDATE"));
  EXPECT_TRUE(log.contains("positionCorrect DESTRO HIT : TRIG 25 / 23"));
  // The neighbour stands to the left because that is the direction of the slide. Its layer matches
  // the tile's, so this contact ends the correction.
  box("neighbour", kRowLayer, {-4.0f, 0.0f});
  frames(40);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(log.contains("positionCorrect DESTRO  : tile"));
}

TEST_F(TileLeapfrogTest, RoutineTilesCatchUpOneJumpPerPeriod) {
  auto& far = tile<optimiZeInit3>("far", 0.0f, 20.0f);
  auto& scaled = tile<optimizeInit2>("scaled", 0.0f, 10.0f);
  // The scale is set before the first frame because the measured size includes it: 10 wide at
  // scale 2 gives a half size of 10 and a jump of 40.
  scaled.transform().setLocalScale({2.0f, 1.0f});
  auto& left = tile<optimizeInit2>("left pivot", 0.0f, 10.0f, true);
  // For a left-anchored tile `halfsize` holds the whole distance from pivot to right end, 10 here,
  // so twice that is still two full widths, 20.
  left.anchorLeft = true;
  frames(1);
  EXPECT_FLOAT_EQ(far.halfsize, 10.0f);
  EXPECT_FLOAT_EQ(scaled.halfsize, 10.0f);
  EXPECT_FLOAT_EQ(left.halfsize, 10.0f);
  EXPECT_EQ(far.gameObject().getComponent<engine::BoxCollider>(), nullptr);

  // At 200 the tiles are several jumps behind. The 61 frames cover a single check of about one
  // second, and the next 60 cover one more.
  cameraAt(200.0f);
  frames(61);
  EXPECT_FLOAT_EQ(x(far), 40.0f);
  EXPECT_FLOAT_EQ(x(scaled), 40.0f) << "twice the scaled width";
  EXPECT_FLOAT_EQ(x(left), 20.0f);
  frames(60);
  EXPECT_FLOAT_EQ(x(far), 80.0f) << "one jump per period, not all at once";
}

TEST_F(TileLeapfrogTest, FixedMarginsIgnoreTheViewWidth) {
  auto& far = tile<optimiZeInit3>("far", 0.0f, 20.0f);
  auto& fog = tile<optimizeInitforFog>("fog", 0.0f, 20.0f);
  fog.val = 1;
  // The tiles' right ends are 10.99 units behind the camera's centre. A margin taken from the view
  // would be 10.89 and would already move `far`, so its staying at 0 shows that its margin is a
  // fixed 11.
  cameraAt(10.0f + 11.0f - 0.01f);
  frames(2);
  EXPECT_FLOAT_EQ(x(far), 0.0f) << "11 units behind the camera's centre, not yet";
  EXPECT_FLOAT_EQ(x(fog), 40.0f) << "8 units suffice for fog, though the view reaches 8.9";
}

TEST_F(TileLeapfrogTest, TheClimaxStopsTheTileWithItsColliderEnabledAfterOneLastCheck) {
  auto& stopping = tile<optimizeInit4>("stopping", 0.0f, 20.0f);
  engine::Ref<optimizeInit4> ref(stopping);
  frames(1);
  auto* box = stopping.gameObject().getComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr) << "always kept";
  // Switched off by hand so that the later check can tell that stopping the tile switches it on
  // again.
  box->setEnabled(false);
  ASSERT_TRUE(mainfile::breakProgram) << "the level controller can reach it";
  mainfile::breakProgram();
  EXPECT_TRUE(optimizeInit4::breakProgram);
  cameraAt(200.0f);
  frames(70);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(box->enabled());
  EXPECT_FLOAT_EQ(box->transform().position().x, 40.0f) << "the last check still jumps once";
  // Four more seconds with the camera far ahead would bring further jumps if the tile were still
  // checking.
  frames(240);
  EXPECT_FLOAT_EQ(box->transform().position().x, 40.0f);

  // `breakProgram` is a static flag shared by all tiles of this type, so one created after the
  // climax began finds it set and removes itself.
  auto& later = tile<optimizeInit4>("later scene", 0.0f, 20.0f);
  engine::Ref<optimizeInit4> laterRef(later);
  frames(2);
  EXPECT_FALSE(laterRef) << "stops at its first check";
}

TEST_F(TileLeapfrogTest, FogTilesFlipAndFadeByVariantAndVariantTwoNeverMoves) {
  ScopedScriptedRandom random;
  auto fogTile = [this](const std::string& name, int val) -> optimizeInitforFog& {
    engine::GameObject& o = object(name);
    // The object stays inactive while it is put together, so that `val` and the scale are set
    // before the tile starts. The scale of 1.5 makes it 15 wide, hence the jumps of 30.
    o.setActive(false);
    o.addComponent<engine::BoxCollider>(engine::Vec2{10.0f, 2.0f});
    o.addComponent<engine::SpriteRenderer>(engine::Shape::rect(10.0f, 2.0f));
    auto& fog = o.addComponent<optimizeInitforFog>();
    fog.val = val;
    o.transform().setLocalScale({1.5f, 1.0f});
    o.setActive(true);
    return fog;
  };
  auto& fading = fogTile("fading", 0);
  auto& flipping = fogTile("flipping", 1);
  auto& still = fogTile("still", 2);
  frames(1);
  cameraAt(100.0f);
  // Scripted draws are handed out in order, so the result depends on the order in which the tiles
  // ask for them. The single float becomes the fading tile's alpha.
  random->pushInts({1, 0, 1, 0, 1, 1});
  random->pushFloats({0.5f});
  frames(61);
  EXPECT_FLOAT_EQ(x(fading), 30.0f);
  EXPECT_TRUE(fading.transform().flipY()) << "half a turn about x";
  EXPECT_FALSE(fading.transform().flipX());
  EXPECT_FLOAT_EQ(fading.transform().rotation(), 180.0f);
  EXPECT_FLOAT_EQ(fading.spriteR->color().a, 0.5f);
  EXPECT_FLOAT_EQ(x(flipping), 30.0f);
  EXPECT_TRUE(flipping.transform().flipX());
  EXPECT_FLOAT_EQ(flipping.spriteR->color().a, 1.0f) << "variant 1 keeps its transparency";
  // Ten seconds with the camera far ahead leave variant 2 at 0, yet its measuring box is removed
  // like the others'.
  frames(600);
  EXPECT_FLOAT_EQ(x(still), 0.0f);
  EXPECT_EQ(still.gameObject().getComponent<engine::BoxCollider>(), nullptr);
}

}  // namespace
