// Cost of the physics service: one fixed step of a busy world (200 bodies, 400 colliders,
// triggers riding with the camera over static pieces), and line casts per second against a
// world of 500 colliders, as the spawners and probes cast them.
#include <benchmark/benchmark.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::CircleCollider;
using engine::GameObject;
using engine::Random;
using engine::Rigidbody;
using engine::Vec2;

GameObject& staticBox(engine::Engine& e, Vec2 at, Vec2 size, int layer, GameObject* parent = nullptr) {
  GameObject& o = e.createObject("piece", parent);
  o.setLayer(layer);
  o.transform().setPosition(at);
  o.addComponent<BoxCollider>(size);
  return o;
}

// 160 dynamic balls and 40 dynamic crates (each crate with a trigger child: 240 colliders) over
// 150 ground and obstacle pieces, with 10 triggers riding on a moving camera: 400 colliders.
struct BusyWorld {
  engine::Engine engine;
  engine::Physics& physics = engine.system<engine::Physics>();
  GameObject* camera = nullptr;

  BusyWorld() {
    Random::seed(7);
    for (int i = 0; i < 150; ++i) {
      bool ground = i < 100;
      staticBox(engine, {-50.0f + static_cast<float>(i % 100), ground ? -2.8f : Random::range(-2.0f, 0.0f)},
                ground ? Vec2{1.02f, 1.0f} : Vec2{0.6f, 0.6f}, ground ? 8 : 19);
    }
    for (int i = 0; i < 200; ++i) {
      GameObject& o = engine.createObject("body");
      o.transform().setPosition({Random::range(-48.0f, 48.0f), Random::range(0.0f, 20.0f)});
      if (i < 160) {
        o.addComponent<CircleCollider>(Random::range(0.15f, 0.4f));
      } else {
        o.addComponent<BoxCollider>(Vec2{0.5f, 0.5f});
        GameObject& sensor = engine.createObject("sensor", &o);
        sensor.addComponent<CircleCollider>(0.8f).setTrigger(true);
      }
      o.addComponent<Rigidbody>();
    }
    camera = &engine.createObject("camera");
    for (int i = 0; i < 10; ++i) {
      GameObject& rider = staticBox(engine, {-40.0f + 8.0f * static_cast<float>(i), -2.0f}, {0.5f, 3.0f}, 1, camera);
      rider.getComponent<BoxCollider>()->setTrigger(true);
    }
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  BusyWorld world;
  for (int i = 0; i < 100; ++i) world.physics.step(0.02f);  // let the bodies land
  float dx = 0.1f;
  for (auto _ : state) {
    world.camera->transform().translate({dx, 0});
    if (std::abs(world.camera->transform().position().x) > 5.0f) dx = -dx;
    world.physics.step(0.02f);
  }
  state.counters["bodies"] = static_cast<double>(world.physics.bodyCount());
  state.counters["colliders"] = static_cast<double>(world.physics.colliderCount());
  state.counters["touching"] = static_cast<double>(world.physics.touchingPairs());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// 500 static colliders strewn over 200 units, as a long stretch of laid pieces.
struct StrewnWorld {
  engine::Engine engine;
  engine::Physics& physics = engine.system<engine::Physics>();
  GameObject* camera = nullptr;
  std::vector<std::pair<Vec2, Vec2>> lines;

  StrewnWorld() {
    Random::seed(11);
    for (int i = 0; i < 500; ++i) {
      GameObject& o = staticBox(engine, {Random::range(-100.0f, 100.0f), Random::range(-3.0f, 3.0f)},
                                {Random::range(0.5f, 6.0f), Random::range(0.3f, 2.0f)}, i % 8 + 11);
      if (i % 5 == 0) o.getComponent<BoxCollider>()->setTrigger(true);
    }
    camera = &engine.createObject("camera");
    for (int i = 0; i < 1024; ++i) {
      Vec2 at{Random::range(-100.0f, 100.0f), Random::range(-4.0f, 4.0f)};
      lines.emplace_back(at, at + Vec2{0.0f, -2.0f});  // a probe segment below a spawner
    }
    physics.syncTransforms();
  }
};

void BM_Linecast(benchmark::State& state) {
  StrewnWorld world;
  const engine::LayerMask mask(0xffu << 11);
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto& [a, b] = world.lines[i++ & 1023];
    auto hit = world.physics.linecast(a, b, mask);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Linecast);

void BM_LinecastAll(benchmark::State& state) {
  StrewnWorld world;
  std::size_t i = 0;
  for (auto _ : state) {
    auto& [a, b] = world.lines[i++ & 1023];
    benchmark::DoNotOptimize(world.physics.linecastAll(a - Vec2{4, -1}, b + Vec2{4, -1}));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinecastAll);

// A transform moved before each cast (the camera follows the runner): the cast first catches
// up with every transform, as it must to see the world as it stands.
void BM_LinecastAfterMove(benchmark::State& state) {
  StrewnWorld world;
  std::size_t i = 0;
  for (auto _ : state) {
    world.camera->transform().translate({0.01f, 0});
    auto& [a, b] = world.lines[i++ & 1023];
    benchmark::DoNotOptimize(world.physics.linecast(a, b));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinecastAfterMove);

}  // namespace
