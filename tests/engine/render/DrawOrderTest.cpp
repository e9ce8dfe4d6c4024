/*
 * Checks the order in which the renderer puts sprites into a draw list, which sprites it leaves
 * out, and how the list is cut into batches. The fixture's tests make sprites, have the renderer
 * collect them through the camera and compare the items' source pointers with the expected ones.
 * The last test fills a DrawList by hand, without an engine, so it has to call sort itself before
 * buildBatches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::DrawList;
using engine::Shape;
using engine::SpriteRenderer;

class DrawOrderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    object("Main Camera").addComponent<engine::Camera>();
    // Layer names are static state: the reset here and the one in TearDown keep definitions from
    // passing between tests.
    engine::SortingLayers::reset();
  }
  void TearDown() override { engine::SortingLayers::reset(); }

  SpriteRenderer& sprite(engine::Vec2 at, int layer, int order) {
    auto& o = object("s");
    o.transform().setPosition(at);
    auto& r = o.addComponent<SpriteRenderer>(Shape::circle(0.3f));
    r.setSortingLayer(layer);
    r.setOrderInLayer(order);
    return r;
  }
  // Returns the source of each item in draw order. The member list stays filled, so a test can go
  // on to buildBatches.
  std::vector<const void*> drawnSources() {
    list.clear();
    EXPECT_TRUE(engine.system<engine::Renderer>().collectWorld(list, engine::Renderer::letterbox(1920, 1080)));
    std::vector<const void*> out;
    for (auto& item : list.items()) out.push_back(item.source);
    return out;
  }

  DrawList list;
};

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenCreation) {
  auto& front = sprite({0, 0}, 5, 0);
  auto& backLate = sprite({1, 0}, -2, 3);
  auto& backEarly = sprite({2, 0}, -2, 1);
  auto& middleA = sprite({3, 0}, 0, 0);
  auto& middleB = sprite({4, 0}, 0, 0);  // same key: creation order decides
  // The keys sort as (-2, 1), (-2, 3), (0, 0), (0, 0), (5, 0).
  EXPECT_EQ(drawnSources(), (std::vector<const void*>{&backEarly, &backLate, &middleA, &middleB, &front}));

  front.setSortingLayer(-10);  // re-sorted on the next frame
  EXPECT_EQ(drawnSources().front(), &front);
}

TEST_F(DrawOrderTest, NamedLayersSortByTheirValue) {
  engine::SortingLayers::define("Sky", -100);
  engine::SortingLayers::define("Characters", 10);
  auto& hero = sprite({0, 0}, 0, 0);
  hero.setSortingLayer("Characters");
  // Order 50 does not lift the sky above the others, because its layer of -100 is compared first.
  auto& sky = sprite({0, 0}, 0, 50);
  sky.setSortingLayer("Sky");
  auto& unknown = sprite({0, 0}, 0, 0);
  testing_support::LogCapture logs;
  unknown.setSortingLayer("NoSuchLayer");  // drawn as Default, with a warning
  EXPECT_EQ(drawnSources(), (std::vector<const void*>{&sky, &unknown, &hero}));
  EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(DrawOrderTest, ManyUntexturedShapesGoOutInOneBatch) {
  // x runs from -8 to 6.95, within the view's half width of 8.9, so none is culled. Layers and
  // orders are mixed, yet without a texture change nothing splits the batch.
  for (int i = 0; i < 300; ++i) sprite({-8.0f + 0.05f * static_cast<float>(i), 0}, i % 7, -i);
  drawnSources();
  list.buildBatches();
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].itemCount, 300u);
  EXPECT_EQ(list.batches()[0].indexCount % 3, 0u);
}

TEST_F(DrawOrderTest, LeavesOutWhatTheCameraCannotSeeAndHiddenSprites) {
  auto& seen = sprite({0, 0}, 0, 0);
  sprite({30, 0}, 0, 0);
  auto& faded = sprite({0, 0}, 0, 0);
  faded.setAlpha(0.0f);
  auto& off = sprite({0, 0}, 0, 0);
  off.setEnabled(false);
  EXPECT_EQ(drawnSources(), (std::vector<const void*>{&seen}));
}

TEST(DrawListTest, BatchesSplitWhereTheTextureChangesAndKeepIndicesInRange) {
  DrawList list;
  const SDL_FPoint tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  const SDL_FPoint quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  auto* fakeTexture = reinterpret_cast<SDL_Texture*>(0x10);  // never dereferenced by batching
  SDL_Color white{255, 255, 255, 255};
  list.begin(0, 0, nullptr);
  list.addConvex(tri, white);
  list.begin(0, 1, nullptr);
  list.addTexturedQuad(fakeTexture, quad, white);
  list.begin(0, 2, nullptr);
  list.addConvex(quad, white);
  // No begin comes in between, so the feather joins the fill above in one item; a single colour
  // serves all four corners.
  list.addFeather(quad, std::span<const SDL_Color>(&white, 1));
  list.sort();
  list.buildBatches();
  // In draw order the textures run none, fake, none. The two untextured items cannot share a
  // batch, as the textured quad must be drawn between them.
  ASSERT_EQ(list.batches().size(), 3u);
  EXPECT_EQ(list.batches()[1].texture, fakeTexture);
  for (auto& b : list.batches()) EXPECT_GT(b.indexCount, 0u);
  EXPECT_EQ(list.batches()[2].vertexCount, 4u + 8u) << "fill plus an inner and outer ring point per corner";
}

}  // namespace
