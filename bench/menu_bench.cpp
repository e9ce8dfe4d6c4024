// The front door's costs: from nothing to the first frame that shows the menu (cold, as at
// process start, when fonts and sounds are made for the first time, and warm), what the cold
// start spends on synthesizing the menu's sounds, and the switch from the menu to level 0 (the
// play button's load: saving the record, building the level in the background, handing over,
// and the level's first frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/menu/MenuScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "game/menus/scenesloader.h"
#include "platform/DataFolder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void useScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "farwend-menubench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    std::filesystem::path made = mkdtemp(name.data()) ? name.data() : "";
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return made;
  }();
  platform::DataFolder::setOverride(folder);
}

/// The menu open and drawn once: its scene swapped in by the first frame, started in the second.
void openMenu(engine::Engine& engine) {
  engine::Screen::setSize(1920, 1080);
  content::registerScenes(engine);
  engine.loadScene(content::kMenuSceneIndex);
  engine.frame(kFrame);
  engine.frame(kFrame);
}

// Runs once, first: the process's first menu, with every sound still to be made.
void BM_MenuFirstFrameCold(benchmark::State& state) {
  useScratchFolder();
  for (auto _ : state) {
    engine::Engine engine;
    openMenu(engine);
  }
}
BENCHMARK(BM_MenuFirstFrameCold)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the press of play to the level's first frame.
void menuToLevelZero(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    openMenu(*engine);
    auto* loader = engine->find("menuController")->getComponent<scenesloader>();
    state.ResumeTiming();
    loader->loadPresentlevel();
    while (engine->scene().name() != "level-0") engine->frame(kFrame);
    engine->frame(kFrame);  // the level's first frame: its behaviours start
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}

// The first switch of the process, with the level's sounds and templates still to be made.
void BM_MenuToLevelZeroCold(benchmark::State& state) {
  useScratchFolder();
  menuToLevelZero(state);
}
BENCHMARK(BM_MenuToLevelZeroCold)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MenuFirstFrameWarm(benchmark::State& state) {
  useScratchFolder();
  for (auto _ : state) {
    engine::Engine engine;
    openMenu(engine);
  }
}
BENCHMARK(BM_MenuFirstFrameWarm)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMenuSounds(benchmark::State& state) {
  const char* names[] = {engine::sounds::kClick, engine::sounds::kMenuMusic, engine::sounds::kAmbienceRain,
                         engine::sounds::kAmbienceWind};
  for (auto _ : state) {
    for (const char* name : names) engine::SoundLibrary::add(*engine::SoundLibrary::recipe(name));
    for (const char* name : names) benchmark::DoNotOptimize(engine::SoundLibrary::clip(name));
  }
}
BENCHMARK(BM_SynthesizeMenuSounds)->Unit(benchmark::kMillisecond);

void BM_MenuToLevelZero(benchmark::State& state) {
  useScratchFolder();
  menuToLevelZero(state);
}
BENCHMARK(BM_MenuToLevelZero)->Unit(benchmark::kMillisecond);

}  // namespace
