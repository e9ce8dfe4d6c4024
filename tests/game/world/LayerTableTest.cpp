// The layer table the game starts with: the names the code looks up, the markers that touch
// nothing but the clean-up trigger, and switches made during play surviving the next scene.
#include <gtest/gtest.h>

#include "content/Layers.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Physics;
namespace layer = content::layer;

// Layers are looked up by string at run time, so a renamed or moved entry would still compile.
// Comparing each name's number with its constant catches that here.
TEST(LayerTableTest, NamesMatchTheRolesTheCodeLooksUp) {
  content::applyLayerTable();
  EXPECT_EQ(Physics::layerNamed("ground"), layer::kGround);
  // The plain number pins the layer itself: moving the constant and the table together would still
  // fail.
  EXPECT_EQ(Physics::layerNamed("2ndbase"), 20) << "the bases the runner stands on are what the probes see";
  EXPECT_EQ(Physics::layerNamed("powerups"), layer::kPowerups);
  EXPECT_EQ(Physics::layerNamed("cliffdetect"), layer::kCliffDetect);
  EXPECT_EQ(Physics::layerNamed("obstacles"), layer::kObstacles);
  EXPECT_NE(layer::kCliffDetect, layer::kCliffProbe) << "a probe sensor must not kill";
}

TEST(LayerTableTest, TheCharacterMeetsWhatItStandsOnAndWhatHurtsItButNoMarkers) {
  content::applyLayerTable();
  for (int l : {layer::kGround, layer::kSecondBase, layer::kPowerups, layer::kCliffDetect, layer::kObstacles,
                layer::kSolidObstacles, layer::kHazard})
    EXPECT_TRUE(Physics::layersCollide(layer::kCharacter, l)) << l;
  for (int l : {11, 12, 13, 14, 15, 16, layer::kCliffProbe, layer::kCleanup, layer::kTileRow, layer::kScenery})
    EXPECT_FALSE(Physics::layersCollide(layer::kCharacter, l)) << l;
}

// Destroying a root takes its children along, so the trigger needs to meet roots only. If it met a
// part as well, that part could be removed on its own while the rest of its piece is still there.
TEST(LayerTableTest, TheCleanupTriggerCatchesPieceRootsButNotTheirParts) {
  content::applyLayerTable();
  for (int l : {11, 12, 13, 14, 15, 16, layer::kSecondBase, layer::kSolidObstacles, layer::kObstacles, layer::kHazard,
                layer::kPowerups})
    EXPECT_TRUE(Physics::layersCollide(layer::kCleanup, l)) << l;
  for (int l : {layer::kCharacter, layer::kGround, layer::kCliffDetect, layer::kCliffProbe, layer::kTileRow})
    EXPECT_FALSE(Physics::layersCollide(layer::kCleanup, l)) << l;
  EXPECT_TRUE(Physics::layersCollide(layer::kTileRow, layer::kTileRow)) << "a row closes its seams";
  EXPECT_FALSE(Physics::layersCollide(layer::kGroundStream, layer::kGround)) << "markers touch nothing else";
}

TEST(LayerTableTest, SwitchesMadeDuringPlayCarryOverToTheNextScene) {
  content::applyLayerTable();
  Physics::ignoreLayerCollision(layer::kCharacter, layer::kSecondBase, true);  // the pass-through zone
  Physics::ignoreLayerCollision(layer::kCharacter, layer::kSolidObstacles, true);  // the shield
  // Applying the table again stands for the next scene's start. It must leave pairs alone that
  // play has switched off, since writing the whole matrix afresh would end a pass-through or a
  // shield halfway, and the names must still resolve.
  content::applyLayerTable();
  EXPECT_FALSE(Physics::layersCollide(layer::kCharacter, layer::kSecondBase));
  EXPECT_FALSE(Physics::layersCollide(layer::kCharacter, layer::kSolidObstacles));
  EXPECT_EQ(Physics::layerNamed("ground"), layer::kGround);
}

}  // namespace
