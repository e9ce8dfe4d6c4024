/*
 * Emits, moves and draws one emitter's particles. Waking registers the emitter with the Renderer,
 * whose animate() calls simulate() with the frame's time step. A step first ages and moves the
 * live particles and drops the dead, then advances the cycle clock, firing bursts and paying out
 * the steady rate. Both routes end in spawnOne(), which holds the particle limit. Drawing and
 * measuring only read the particle list.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ViewMapping.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

// Equal bounds skip the generator, so a constant setting uses up no random number; giving it a
// range shifts the later draws of a seeded run.
float FloatRange::draw() const { return min == max ? min : Random::range(min, max); }

void ParticleSystem::awake() {
  Drawable::awake();
  engine().system<Renderer>().add(*this);
  if (settings_.playOnAwake) play();
}

void ParticleSystem::play() {
  // Calling this while already playing changes nothing. Bursts exclude the lower end of their
  // span, so starting at -1 is what lets a burst at time 0 fire.
  if (!playing_) {
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    fireBursts(-1.0f, 0.0f);
  }
  playing_ = true;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleSystem::spawnOne() {
  // At the limit a particle is dropped, not queued, whether it came from a burst, the rate or a
  // direct emit().
  if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
  const Affine world = transform().worldMatrix();
  Vec2 origin = transform().position();
  Vec2 up = world.applyVector({0, 1}).normalized();
  if (up == Vec2{}) up = {0, 1};
  Vec2 direction = up;
  Vec2 offset{};
  switch (settings_.shape) {
    case EmitterShape::Point: break;
    case EmitterShape::Circle: {
      float a = Random::range(0.0f, 2.0f * kPi);
      direction = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
      // radius, which encloses a quarter of the area.
      offset = direction * (settings_.radius * std::sqrt(Random::value()));
      break;
    }
    case EmitterShape::Cone: {
      float a = Random::range(-settings_.coneAngle, settings_.coneAngle) * kDegToRad;
      float c = std::cos(a), s = std::sin(a);
      direction = {c * up.x - s * up.y, s * up.x + c * up.y};
      Vec2 across{up.y, -up.x};
      offset = across * Random::range(-settings_.radius, settings_.radius);
      break;
    }
  }
  Particle p;
  p.position = origin + offset;
  p.velocity = direction * settings_.startSpeed.draw();
  // The floor keeps draw() from dividing an age by zero.
  p.lifetime = std::max(1e-3f, settings_.startLifetime.draw());
  p.size = settings_.startSize.draw();
  particles_.push_back(p);
}

// Bursts due in the half-open span (from, to] of the cycle.
void ParticleSystem::fireBursts(float from, float to) {
  for (const ParticleBurst& b : settings_.bursts)
    if (b.time > from && b.time <= to) emit(b.count);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  const float fall = kGravity * settings_.gravityModifier * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  // The dead go before anything is emitted, which frees their places under maxParticles; new
  // particles then start at age 0, unmoved by this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  float from = cycleTime_;
  float to = cycleTime_ + dt;
  // A duration of zero would keep the loop below from ever ending.
  const float duration = std::max(settings_.duration, 1e-3f);
  // With a duration of 5, a step from 4.9 to 5.1 fires the bursts in (4.9, 5], then those at 0,
  // and leaves (0, 0.1] for the call after the loop.
  while (to > duration && settings_.looping) {
    fireBursts(from, duration);
    from = 0.0f;
    to -= duration;
    fireBursts(-1.0f, 0.0f);
  }
  if (!settings_.looping && to >= duration) {
    fireBursts(from, duration);
    to = duration;
    playing_ = false;
  } else {
    fireBursts(from, to);
  }
  cycleTime_ = to;

  // Fractions of a particle carry over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and
  // keeps 0.5, so the next such step emits 3.
  emitDebt_ += settings_.rateOverTime * dt;
  int count = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(count);
  emit(count);
}

Rect ParticleSystem::measureBounds() const {
  Vec2 o = transform().position();
  float x0 = o.x, x1 = o.x, y0 = o.y, y1 = o.y;
  for (const Particle& p : particles_) {
    // Uses the larger of the start and end sizes, so the box covers a particle at any age. With no
    // particles the box is an empty one at the emitter.
    float r = p.size * std::max(1.0f, settings_.endSizeScale) * 0.5f;
    x0 = std::min(x0, p.position.x - r);
    x1 = std::max(x1, p.position.x + r);
    y0 = std::min(y0, p.position.y - r);
    y1 = std::max(y1, p.position.y + r);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::draw(DrawContext& context) const {
  if (particles_.empty()) return;
  context.list.begin(sortingLayer(), orderInLayer(), this);
  SDL_FPoint ring[16];
  for (const Particle& p : particles_) {
    float t = clamp01(p.age / p.lifetime);
    Color c = Color::lerp(settings_.startColor, settings_.endColor, t);
    if (c.a <= 0.0f) continue;
    float radius = p.size * lerp(1.0f, settings_.endSizeScale, t) * 0.5f * context.mapping.pixelsPerUnit;
    if (radius <= 0.05f) continue;
    SDL_FPoint center = context.mapping.toPixels(p.position);
    SDL_Color sdl = DrawList::toSdl(c);
    int n = 4;
    if (settings_.squares) {
      ring[0] = {center.x - radius, center.y - radius};
      ring[1] = {center.x + radius, center.y - radius};
      ring[2] = {center.x + radius, center.y + radius};
      ring[3] = {center.x - radius, center.y + radius};
    } else {
      // Bigger discs get more corners: a radius of 2 px gives 9, and from 7 px on the count stays
      // at 16, the size of ring.
      n = std::clamp(static_cast<int>(radius * 1.5f) + 6, 6, 16);
      for (int i = 0; i < n; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        ring[i] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
      }
    }
    std::span<const SDL_FPoint> outline(ring, static_cast<std::size_t>(n));
    context.list.addConvex(outline, sdl);
    if (radius > 1.0f) context.list.addFeather(outline, std::span<const SDL_Color>(&sdl, 1));
  }
}

}  // namespace engine
