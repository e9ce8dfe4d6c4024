/*
 * Draws real frames into an offscreen target and checks single pixels of the saved picture, along
 * with overlay order, drawing on demand and the letterbox arithmetic. SetUp selects the target and
 * adds a camera, a test adds its objects or overlays, and drawAndRead then captures one frame to a
 * file and loads it into the surface that pixel reads. Positions are worked out from the scale:
 * 400 x 225 pixels show a view 10 units high, so one unit is 22.5 pixels.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;

/// Draws into a small offscreen target and reads its pixels back through a screenshot.
class OffscreenTest : public testing_support::EngineTest {
 protected:
  static constexpr int kW = 400, kH = 300;  // 4:3, so the 16:9 viewport has bars above and below

  void SetUp() override {
    renderer().useOffscreen(kW, kH);
    auto& cam = object("Main Camera").addComponent<engine::Camera>();
    cam.setBackgroundColor(Color::hex(0x2060a0));
    // The process id and the test name keep test processes running at the same time from
    // overwriting each other's picture.
    path = (std::filesystem::temp_directory_path() /
            ("farwend-offscreen-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
               .string();
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    std::filesystem::remove(path);
  }
  engine::Renderer& renderer() { return engine.system<engine::Renderer>(); }

  // The capture has to be requested before the frame that is to be saved. On success shot holds
  // the picture until TearDown frees it.
  void drawAndRead() {
    renderer().requestCapture(path);
    frames(1);
    ASSERT_TRUE(renderer().lastCaptureSucceeded()) << renderer().lastCaptureError();
    shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in memory as R, G, B, A on either endianness, which is the order pixel
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    shot = rgba;
  }
  // Row 0 is the top of the picture. Rows are stepped by pitch, since a row may be longer than its
  // width times 4 bytes.
  SDL_Color pixel(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Scales the wanted 0..1 channels to bytes and allows 2 steps for rounding; alpha is not
  // compared.
  static void expectColor(SDL_Color got, Color want, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(got.r, want.r * 255, 2);
    EXPECT_NEAR(got.g, want.g * 255, 2);
    EXPECT_NEAR(got.b, want.b * 255, 2);
  }

  std::string path;
  SDL_Surface* shot = nullptr;
};

TEST_F(OffscreenTest, WorldIsLetterboxedAndDrawnInLayerOrder) {
  auto& red = object("red").addComponent<engine::SpriteRenderer>(engine::Shape::rect(2, 2, Color::hex(0xff0000)));
  red.setOrderInLayer(1);
  auto& green = object("green").addComponent<engine::SpriteRenderer>(engine::Shape::rect(4, 1, Color::hex(0x00ff00)));
  green.setOrderInLayer(0);  // made later but drawn first, so red covers it in the middle
  drawAndRead();
  ASSERT_EQ(shot->w, kW);
  ASSERT_EQ(shot->h, kH);
  const engine::PixelRect vp = engine::Renderer::letterbox(kW, kH);
  // The picture area is 400 * 9 / 16 = 225 high, so the upper bar takes 75 / 2 = 37 rows in whole
  // numbers.
  EXPECT_EQ(vp.y, (kH - 225) / 2);
  expectColor(pixel(kW / 2, kH / 2), Color::hex(0xff0000), "centre: red over green");
  // 35 pixels are about 1.56 units: past red's edge at 1 unit, still within green's at 2.
  expectColor(pixel(kW / 2 + 35, kH / 2), Color::hex(0x00ff00), "green beyond red's edge");
  expectColor(pixel(10, kH / 2), Color::hex(0x2060a0), "camera background");
  expectColor(pixel(kW / 2, 5), Color::hex(0x000000), "black bar");
}

TEST_F(OffscreenTest, OverlaysDrawAfterTheWorldInScreenPixelsWithYUp) {
  object("big").addComponent<engine::SpriteRenderer>(engine::Shape::rect(40, 40, Color::hex(0xffffff)));
  std::vector<int> calls;
  renderer().addOverlay(10, [&](engine::Painter& p) {
    calls.push_back(10);
    // In engine::Screen pixels (1920 x 1080), beside the clipped corner below.
    p.fillRect({96, 0, 192, 108}, Color::hex(0xff00ff));
  });
  int removed = renderer().addOverlay(5, [&](engine::Painter&) { calls.push_back(99); });
  renderer().addOverlay(5, [&](engine::Painter& p) {
    calls.push_back(5);
    p.pushClip({0, 0, 96, 54});  // the fill below shows only in its lower-left quarter
    p.fillRect({0, 0, 1920, 1080}, Color::hex(0x00ffff));
    p.popClip();
  });
  renderer().removeOverlay(removed);
  drawAndRead();
  EXPECT_EQ(calls, (std::vector<int>{5, 10}));
  const engine::PixelRect vp = engine::Renderer::letterbox(kW, kH);
  // Overlays measure y upwards but picture rows run downwards, so heights are counted back from
  // the last viewport row, 37 + 225 - 1 = 261.
  const int bottom = vp.y + vp.h - 1;
  expectColor(pixel(5, bottom - 3), Color::hex(0x00ffff), "clipped fill at the bottom-left");
  // The clip's 54 screen pixels shrink to 11.25 here, so 18 rows up is above it. The magenta rect
  // is 22.5 rows high and still covers that row.
  expectColor(pixel(5, bottom - 18), Color::hex(0xffffff), "the clip kept the fill out above it");
  expectColor(pixel(30, bottom - 3), Color::hex(0xff00ff), "overlay rect beside the clip");
  expectColor(pixel(30, bottom - 18), Color::hex(0xff00ff), "overlay rect higher up");
  expectColor(pixel(kW / 2, kH / 2), Color::hex(0xffffff), "world elsewhere");
}

TEST_F(OffscreenTest, WithAutoDrawOffOnlyCapturedFramesAreDrawn) {
  renderer().setAutoDraw(false);
  frames(3);
  EXPECT_EQ(renderer().lastFrame().drawCalls, 0);
  object("dot").addComponent<engine::SpriteRenderer>(engine::Shape::circle(1.0f));
  // The capture request alone makes this frame draw.
  drawAndRead();
  EXPECT_GE(renderer().lastFrame().drawCalls, 1);
  EXPECT_EQ(renderer().lastFrame().drawables, 1);
}

TEST(RendererTest, LetterboxKeepsSixteenByNineCentred) {
  struct Case {
    int w, h;
    engine::PixelRect want;
  } cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}},
      {1280, 1024, {0, 152, 1280, 720}},
      {2560, 1080, {320, 0, 1920, 1080}},
      {0, 720, {0, 0, 0, 0}},
  };
  // 1280 wide allows a height of 720, leaving (1024 - 720) / 2 = 152 above. 1080 high allows a
  // width of 1920, leaving (2560 - 1920) / 2 = 320 at the side. A zero width gives an empty
  // rectangle.
  for (const Case& c : cases) {
    engine::PixelRect r = engine::Renderer::letterbox(c.w, c.h);
    EXPECT_EQ(r.x, c.want.x);
    EXPECT_EQ(r.y, c.want.y);
    EXPECT_EQ(r.w, c.want.w);
    EXPECT_EQ(r.h, c.want.h);
  }
}

}  // namespace
