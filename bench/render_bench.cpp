// Frame cost of the renderer with SDL's software renderer on a 1920 x 1080 offscreen target:
// 2,000 vector shapes, 20 world texts and 60 overlay panels with a text each (the load of a busy
// run with its HUD), drawn whole; and the parts of it that do not touch pixels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using engine::Color;
using engine::Shape;
using engine::ShapeBuilder;

// None leaves the renderer without a target, for the benchmarks that only collect, batch or test
// visibility; the other two draw frames.
enum class Target { None, Offscreen, Window };

struct BusyScene {
  engine::Engine engine;
  engine::Renderer& renderer = engine.system<engine::Renderer>();
  SDL_Window* window = nullptr;

  explicit BusyScene(Target target) {
    if (target == Target::Offscreen) renderer.useOffscreen(1920, 1080);
    // If video or the window cannot be had, the constructor still goes on and leaves window null,
    // so a caller that wants to draw must ask hasTarget() first.
    if (target == Target::Window && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      window = SDL_CreateWindow("render bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
      if (window) renderer.useWindow(window, false);
    }
    // A fixed seed lays out the same scene on every run, which keeps figures comparable.
    engine::Random::seed(1);
    engine.createObject("Main Camera").addComponent<engine::Camera>();
    // Four shapes are shared by all 2,000 renderers, 500 each, rather than built per object.
    auto shapes = std::make_shared<std::vector<std::shared_ptr<const Shape>>>();
    shapes->push_back(std::make_shared<const Shape>(Shape::circle(0.25f, Color::hex(0xf08a24))));
    shapes->push_back(std::make_shared<const Shape>(Shape::roundedRect(0.8f, 0.4f, 0.1f, Color::hex(0x4c8f47))));
    shapes->push_back(std::make_shared<const Shape>(
        Shape::polygon({{-0.4f, 0}, {0.4f, 0}, {0.2f, 0.3f}, {0, 0.1f}, {-0.2f, 0.35f}}, Color::hex(0x8ea3c8))));
    shapes->push_back(ShapeBuilder()
                          .rect(0.1f, 0.4f, {0, 0.2f}, Color::hex(0x6b4a2f))
                          .circle(0.3f, {0, 0.55f}, Color::hex(0x2f7a3b))
                          .share());
    for (int i = 0; i < 2000; ++i) {
      auto& o = engine.createObject("shape");
      o.transform().setPosition({engine::Random::range(-8.5f, 8.5f), engine::Random::range(-4.7f, 4.7f)});
      o.transform().setLocalRotation(engine::Random::range(0.0f, 360.0f));
      auto& s = o.addComponent<engine::SpriteRenderer>((*shapes)[static_cast<std::size_t>(i % 4)]);
      // 13 and 4 have no common factor, so every order in the layer holds all four shapes: shape 0
      // takes orders 0, 4, 8, 12, 3 and so on. Sorting by order therefore keeps mixing shapes.
      s.setOrderInLayer(i % 13);
    }
    for (int i = 0; i < 20; ++i) {
      auto& o = engine.createObject("text");
      o.transform().setPosition({-7.0f + 0.7f * static_cast<float>(i), -4.0f + 0.4f * static_cast<float>(i)});
      o.addComponent<engine::TextMesh>(std::to_string(i * 125) + " miles", 0.35f).setSortingLayer(40);
    }
    renderer.addOverlay(0, [](engine::Painter& p) {
      engine::TextStyle style;
      style.size = 26.0f;
      for (int i = 0; i < 60; ++i) {
        // Ten columns by six rows, in pixels. Panel 37 is column 7 of row 3, at x 20 + 7 * 188 =
        // 1336 and y 40 + 3 * 110 = 370; the last column ends at 1882, inside the 1920 width.
        engine::Rect box{20.0f + static_cast<float>(i % 10) * 188.0f, 40.0f + static_cast<float>(i / 10) * 110.0f, 170, 80};
        p.fillRoundedRect(box, 14.0f, Color::hex(0x1d3557, 0.8f));
        p.drawText("Slot " + std::to_string(i), box, style);
      }
    });
    engine.frame(1.0 / 60.0);  // wakes everything and fills the text cache
  }
  ~BusyScene() {
    // The target goes before the window it may draw to. It has to be let go here by hand, because
    // the engine member is destroyed only after this body has run.
    renderer.releaseTarget();
    if (window) SDL_DestroyWindow(window);
  }
};

// Draws without running engine frames, so nothing moves between iterations and the last frame's
// counts stand for them all.
void drawFrames(benchmark::State& state, BusyScene& scene) {
  for (auto _ : state) scene.renderer.drawFrame();
  state.counters["draw_calls"] = scene.renderer.lastFrame().drawCalls;
  state.counters["triangles"] = static_cast<double>(scene.renderer.lastFrame().triangles);
}

void BM_DrawFrameSoftware(benchmark::State& state) {
  BusyScene scene(Target::Offscreen);
  drawFrames(state, scene);
}
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);

/// The same frame through the window's renderer (run under a display, or xvfb-run).
void BM_DrawFrameWindow(benchmark::State& state) {
  BusyScene scene(Target::Window);
  if (!scene.renderer.hasTarget()) {
    state.SkipWithError("no display for a window");
    return;
  }
  // Zeroed first, so that a failed query leaves the name null and the label becomes a question
  // mark.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(SDL_GetRenderer(scene.window), &info);
  state.SetLabel(info.name ? info.name : "?");
  drawFrames(state, scene);
}
BENCHMARK(BM_DrawFrameWindow)->Unit(benchmark::kMillisecond);

void BM_CollectAndBatchWorld(benchmark::State& state) {
  BusyScene scene(Target::None);
  // One list serves every iteration, so constructing it is not part of the time.
  engine::DrawList list;
  for (auto _ : state) {
    // With no target to ask for a size, the view is worked out for the same 1920 x 1080 as the
    // drawn benchmarks.
    scene.renderer.collectWorld(list, engine::Renderer::letterbox(1920, 1080));
    list.buildBatches();
    benchmark::DoNotOptimize(list.batches().data());
  }
  state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_CollectAndBatchWorld)->Unit(benchmark::kMillisecond);

void BM_VisibilityPass(benchmark::State& state) {
  BusyScene scene(Target::None);
  // Called directly rather than through a frame, so only the visibility pass is timed.
  for (auto _ : state) scene.renderer.visibility(scene.engine);
}
BENCHMARK(BM_VisibilityPass)->Unit(benchmark::kMicrosecond);

}  // namespace
