// What a steady frame of level 0 costs beside the physics it carries. The level is played
// headless by the autoplay player (its own looking and planning is timed apart and left out),
// and beside every game frame a bare Box2D world copied from the game's at that moment (every
// body, fixture and sensor, the same layer filter, gravity and iterations) is stepped as many
// times as the game stepped in that frame. The copy is taken afresh every second of play.
//
// Counters: frame_us (the game's steady frame without the player; frames that build or swap in
// the level again after a death are left out), bare_us (the bare steps of that frame), ratio
// (frame_us / bare_us), worst_us (the longest frame, restarts included), steady_frames, and the
// world's size: bodies, fixtures, sensors.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/host/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Physics.h"
#include "game/state/DataSaver.h"
#include "platform/DataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The autoplay player, timed, and a count of the fixed steps of each frame.
class TimedPlayer final : public engine::System {
 public:
  explicit TimedPlayer(engine::Engine& engine) : player_(engine) {}
  void frameBegin(engine::Engine& engine) override {
    const auto start = Clock::now();
    player_.frameBegin(engine);
    playerSeconds += secondsSince(start);
  }
  void fixedStep(engine::Engine&, float) override { ++steps; }

  double playerSeconds = 0.0;
  int steps = 0;

 private:
  app::Autoplay player_;
};

/// The layer of a bare fixture rides in its user data; pairs meet as the game's layers do.
class BareLayerFilter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !engine::LayerTable::instance().ignores(static_cast<int>(a->GetUserData().pointer),
                                                   static_cast<int>(b->GetUserData().pointer));
  }
};

/// A copy of a Box2D world with nothing of the game around it.
struct BareWorld {
  std::unique_ptr<b2World> world;
  BareLayerFilter filter;
  int bodies = 0, fixtures = 0, sensors = 0;

  explicit BareWorld(const b2World& from) : world(std::make_unique<b2World>(from.GetGravity())) {
    world->SetAllowSleeping(from.GetAllowSleeping());
    world->SetContactFilter(&filter);
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) copyBody(*b);
  }

  void step(int count) {
    for (int i = 0; i < count; ++i)
      world->Step(0.02f, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
  }

 private:
  void copyBody(const b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.gravityScale = b.GetGravityScale();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.awake = b.IsAwake();
    def.enabled = b.IsEnabled();
    b2Body* copy = world->CreateBody(&def);
    ++bodies;
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      const engine::Collider* owner = engine::colliderOf(const_cast<b2Fixture*>(f));
      fd.userData.pointer = static_cast<std::uintptr_t>(owner ? owner->layer() : 0);
      copy->CreateFixture(&fd);
      ++fixtures;
      sensors += f->IsSensor() ? 1 : 0;
    }
    if (b.GetType() == b2_dynamicBody) {
      b2MassData mass;
      b.GetMassData(&mass);
      copy->SetMassData(&mass);
    }
  }
};

/// A data folder holding a record that has played before: no tutorial holds the run.
std::filesystem::path playedDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "farwend-level-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  std::filesystem::path folder = mkdtemp(name.data()) ? name.data() : std::filesystem::temp_directory_path();
  GameData played;
  played.firstplay = false;
  DataSaver::writeFile(folder / DataSaver::fileName, played);
  platform::DataFolder::setOverride(folder);
  return folder;
}

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 600;  // ten seconds: the run is under way, the world filled
constexpr int kFramesPerCopy = 60;

void BM_LevelZeroFrame(benchmark::State& state) {
  const std::filesystem::path folder = playedDataFolder();
  {
    engine::Engine engine;
    engine::Screen::setSize(1920, 1080);
    content::registerScenes(engine);
    engine::Random::seed(3);
    TimedPlayer& player = engine.installSystem<TimedPlayer>(std::make_unique<TimedPlayer>(engine));
    engine.loadScene(1);
    for (int i = 0; i < kWarmUpFrames; ++i) engine.frame(kFrameSeconds);

    auto& physics = engine.system<engine::Physics>();
    std::unique_ptr<BareWorld> bare;
    double gameSeconds = 0.0, bareSeconds = 0.0, worstSeconds = 0.0;
    long frames = 0, steps = 0;
    int sinceCopy = kFramesPerCopy;
    for (auto _ : state) {
      if (sinceCopy++ == kFramesPerCopy) {
        bare = std::make_unique<BareWorld>(physics.box2dWorld());
        sinceCopy = 1;
      }
      const engine::Scene* before = &engine.scene();
      const bool loadingBefore = engine.loading();
      player.playerSeconds = 0.0;
      player.steps = 0;
      const auto start = Clock::now();
      engine.frame(kFrameSeconds);
      const double game = secondsSince(start) - player.playerSeconds;
      const auto bareStart = Clock::now();
      bare->step(player.steps);
      const double bareTime = secondsSince(bareStart);
      state.SetIterationTime(game);
      worstSeconds = std::max(worstSeconds, game);
      // A level being built or started again is not a steady frame.
      if (&engine.scene() != before || loadingBefore || engine.loading()) {
        sinceCopy = kFramesPerCopy;
        continue;
      }
      gameSeconds += game;
      bareSeconds += bareTime;
      steps += player.steps;
      ++frames;
    }
    const double perFrame = frames ? 1e6 / static_cast<double>(frames) : 0.0;
    state.counters["frame_us"] = gameSeconds * perFrame;
    state.counters["bare_us"] = bareSeconds * perFrame;
    state.counters["ratio"] = bareSeconds > 0.0 ? gameSeconds / bareSeconds : 0.0;
    state.counters["worst_us"] = worstSeconds * 1e6;
    state.counters["steady_frames"] = static_cast<double>(frames);
    state.counters["steps/frame"] = frames ? static_cast<double>(steps) / static_cast<double>(frames) : 0.0;
    state.counters["bodies"] = bare ? bare->bodies : 0;
    state.counters["fixtures"] = bare ? bare->fixtures : 0;
    state.counters["sensors"] = bare ? bare->sensors : 0;
  }
  platform::DataFolder::setOverride({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelZeroFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
