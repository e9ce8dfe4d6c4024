/*
 * Checks how a particle system emits, moves, limits and ends its particles. Each test fills a
 * ParticleSettings, hands it to emitter and steps whole frames of 1/60 s, so the expected counts
 * follow from rate times time plus bursts. Lifetimes are mostly set long enough that no particle
 * dies during a count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  ParticleSystem& emitter(ParticleSettings settings, engine::Vec2 at = {}) {
    auto& o = object("fx");
    o.transform().setPosition(at);
    return o.addComponent<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnGameTime) {
  ParticleSettings s;
  s.rateOverTime = 30.0f;
  s.startLifetime = 10.0f;
  s.duration = 1.0f;
  s.bursts = {{0.0f, 5}, {0.5f, 7}};
  auto& fx = emitter(s);
  EXPECT_EQ(fx.particleCount(), 5) << "a burst at 0 fires when playing starts";
  frames(66);  // 1.1 s: 33 from the rate, the 0.5 s burst, and the next cycle's burst at 0
  EXPECT_NEAR(fx.particleCount(), 5 + 7 + 5 + 33, 1);
  engine::Time::setTimeScale(0.0f);
  int frozen = fx.particleCount();
  engine::Vec2 p = fx.particles().front().position;
  frames(30);
  EXPECT_EQ(fx.particleCount(), frozen);
  EXPECT_EQ(fx.particles().front().position, p) << "time scale 0 freezes particles";
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndDie) {
  ParticleSettings s;
  s.rateOverTime = 0.0f;
  s.startSpeed = 2.0f;
  s.startLifetime = 0.5f;
  s.gravityModifier = 1.0f;
  // A point emitter starts the particle exactly at (1, 1), so its path can be computed.
  s.shape = engine::EmitterShape::Point;
  auto& fx = emitter(s, {1, 1});
  fx.emit(1);
  frames(15);  // 0.25 s: up by 2*0.25 - 9.81*0.25^2/2 ≈ 0.19
  ASSERT_EQ(fx.particleCount(), 1);
  EXPECT_NEAR(fx.particles()[0].position.x, 1.0f, 1e-4f);
  // The margin leaves room for frame-by-frame integration, which can differ from the exact curve
  // by about 0.02 here.
  EXPECT_NEAR(fx.particles()[0].position.y, 1.0f + 0.5f - 0.5f * 9.81f * 0.0625f, 0.03f);
  // 31 frames make 0.517 s, just past the lifetime of 0.5 s.
  frames(16);
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesStopAndClear) {
  ParticleSettings s;
  s.rateOverTime = 600.0f;
  s.maxParticles = 50;
  auto& fx = emitter(s);
  // 600 per second is 10 a frame, so 300 are due and the limit holds the count at 50.
  frames(30);
  EXPECT_EQ(fx.particleCount(), 50);
  fx.stop();
  EXPECT_FALSE(fx.isPlaying());
  fx.clear();
  frames(10);
  EXPECT_EQ(fx.particleCount(), 0) << "a stopped system emits nothing new";
  fx.play();
  frames(1);
  // Just one frame's worth appears: what the limit or the stop held back is not made up for.
  EXPECT_NEAR(fx.particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, OneShotSystemStopsAfterItsDuration) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.5f;
  s.rateOverTime = 0.0f;
  s.bursts = {{0.25f, 4}};
  s.startLifetime = 5.0f;
  auto& fx = emitter(s);
  // One second is twice the duration; a second cycle would have fired its burst at 0.75 s and left
  // 8 particles.
  frames(60);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 4);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  auto run = [&](std::uint64_t seed) {
    engine::Random::seed(seed);
    ParticleSettings s;
    s.startSpeed = {1.0f, 4.0f};
    s.startSize = {0.05f, 0.2f};
    s.shape = engine::EmitterShape::Circle;
    s.radius = 0.5f;
    auto& fx = emitter(s);
    frames(20);
    std::vector<float> out;
    for (auto& p : fx.particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
    // The emitter is removed before the next run, so it cannot take numbers from the newly seeded
    // shared generator.
    engine.destroy(fx.gameObject());
    frames(1);
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  // Two empty results would also compare equal and prove nothing.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
