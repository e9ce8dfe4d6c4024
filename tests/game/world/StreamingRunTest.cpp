// The streamed world as a whole, through its test scenes with the camera driven at run speed:
// ground without holes under the view (every stretch is walkable or a gap with its kill
// sensor), pieces removed behind the view so the number of live objects stays flat, and the
// second level built as the run goes.
#include <string>

#include "content/Layers.h"
#include "content/world/WorldTestScenes.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/run/mainfile.h"
#include "game/world/WorldFixture.h"

namespace {

namespace layer = content::layer;

class StreamingRunTest : public world_test::WorldTest {
 protected:
  StreamingRunTest() {
    engine.system<engine::Renderer>();
    content::registerWorldTestScenes(engine.scenes());
  }
  void open(const std::string& name) {
    const auto* entry = engine.scenes().byName(name);
    ASSERT_NE(entry, nullptr) << name;
    engine.openScene(entry->index, entry->name, entry->build);
    frames(1);
  }
  float cameraX() { return engine::findObject("Main Camera")->transform().position().x; }

  /// Every point under the view has ground or a gap's kill sensor below it.
  int holesUnderTheView(float every = 0.2f) {
    auto& physics = engine::Physics::current();
    const engine::LayerMask ground = engine::LayerMask::of(layer::kGround);
    const engine::LayerMask gap = engine::LayerMask::of(layer::kCliffDetect);
    const float half = 5.0f * 16.0f / 9.0f;
    int holes = 0;
    for (float x = cameraX() - half; x < cameraX() + half; x += every)
      if (!physics.linecast({x, 0.0f}, {x, -3.2f}, ground) && !physics.linecast({x, -4.0f}, {x, -5.5f}, gap)) ++holes;
    return holes;
  }
  int live(int layerNumber) {
    int n = 0;
    for (engine::GameObject* o : engine.scene().rootObjects())
      if (o->layer() == layerNumber && !o->isMarkedForDestroy()) ++n;
    return n;
  }
  /// Runs `seconds` of game time, checking the ground every half second.
  void run(float seconds, int& holes, std::size_t& mostAlive) {
    for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
      frames(1);
      if (f % 30 == 0) holes += holesUnderTheView();
      mostAlive = std::max(mostAlive, engine.objectsAlive());
    }
  }
};

TEST_F(StreamingRunTest, MountainGroundStreamsWithoutHolesOrLeaks) {
  open("world-mountain-drive");
  int holes = 0;
  std::size_t early = 0, late = 0;
  run(60.0f, holes, early);
  const float travelled = cameraX();
  run(120.0f, holes, late);
  EXPECT_GT(cameraX() - travelled, 700.0f) << "the camera ran at run speed";
  EXPECT_EQ(holes, 0);
  EXPECT_LT(late, early + 40) << "no pieces pile up behind the view";
  EXPECT_LT(live(layer::kGroundStream), 16) << "ground pieces alive at the end";
  EXPECT_GT(live(layer::kSecondBase), 0) << "raised bases after the first 10 s";
}

// The ground spawner lays the next piece in the first frame its line is clear: on a slow frame
// at a high speed that is well past the last piece's marker. The ground of each piece runs on
// far enough under the next one that no seam and no hole without a kill sensor opens, from 20
// to 240 frames a second, up to the last miles of the run.
TEST_F(StreamingRunTest, NoSeamAndNoUnguardedHoleAtAnyFrameRateUpToTheLastMiles) {
  for (int fps : {20, 30, 60, 240})
    for (float miles : {0.0f, 125.0f}) {
      open("world-mountain-drive");
      mainfile::MainFile->distance = miles;
      int holes = 0;
      for (int f = 0; f < fps * 25; ++f) {
        frames(1, 1.0 / fps);
        if (f % (fps / 4) == 0) holes += holesUnderTheView(0.05f);
      }
      EXPECT_EQ(holes, 0) << fps << " frames a second at " << miles << " miles";
    }
}

TEST_F(StreamingRunTest, WoodStreamsEveryRowAndKeepsItFlat) {
  open("world-wood-drive");
  int holes = 0;
  std::size_t early = 0, late = 0;
  run(40.0f, holes, early);
  run(80.0f, holes, late);
  EXPECT_EQ(holes, 0);
  EXPECT_LT(late, early + 40);
  for (int l : {12, 13, 14, 15}) {
    EXPECT_GT(live(l), 0) << "stream " << l;
    EXPECT_LT(live(l), 16) << "stream " << l;
  }
}

TEST_F(StreamingRunTest, TheFinaleHandsOverToTheClimaxStretch) {
  open("world-climax-drive");
  int holes = 0;
  std::size_t most = 0;
  run(30.0f, holes, most);
  EXPECT_EQ(engine::findObject("world streams"), nullptr) << "removed at level 8";
  EXPECT_NE(engine::findObject("climax stream"), nullptr);
  int climax = 0;
  for (engine::GameObject* o : engine.scene().rootObjects())
    if (o->name().rfind("climax ground", 0) == 0) ++climax;
  EXPECT_GT(climax, 0);
  EXPECT_EQ(holes, 0) << "the hand-over and the slower climax stream leave no hole";
}

}  // namespace
