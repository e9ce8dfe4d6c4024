// Frame cost of the engine core: dispatch to many behaviours, and template copies made and removed.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

// Each half dirties the transform differently, a move in the fixed step and a turn in the frame
// update, so both kinds of dispatch carry a little work.
class Drifter final : public engine::Behaviour {
 protected:
  void fixedUpdate() override { transform().translate({0.001f, 0.0f}); }
  void update() override { transform().setLocalRotation(transform().localRotation() + 0.1f); }
};

void BM_FrameWithThousandBehaviours(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < 1000; ++i) engine.createObject("o").addComponent<Drifter>();
  // One untimed frame takes the first-frame work, such as starting the new behaviours, out of the
  // measurement.
  engine.frame(1.0 / 60.0);
  for (auto _ : state) engine.frame(1.0 / 60.0);
  // An item is one behaviour for one frame.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWithThousandBehaviours);

void BM_CreateAndDestroyThousandCopies(benchmark::State& state) {
  engine::Engine engine;
  auto piece = engine::makeTemplate("piece", [](engine::GameObject& root) {
    root.addComponent<Drifter>();
    engine::GameObject& child = root.scene().createObject("art", &root);
    child.transform().setLocalPosition({0.0f, 0.5f});
  });
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject& copy = engine.instantiate(piece, {static_cast<float>(i), 0.0f});
      engine.destroy(copy);
    }
    // Kept inside the timed loop, so that removal work left for the frame counts towards the
    // copies' cost.
    engine.frame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateAndDestroyThousandCopies);

}  // namespace
