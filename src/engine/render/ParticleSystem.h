#pragma once
// A particle emitter: particles leave the object's position (a point, a circle or a cone about
// the object's up direction), fly at a start speed, fall by gravity x the gravity modifier,
// shade from a start to an end colour and die after their lifetime. Particles live in world
// space, so a moving emitter leaves a trail. Simulated in the animate phase on game time (a
// time scale of 0 freezes them) and drawn as small vector discs or squares. Every random draw
// comes from the engine's Random, so a seeded run emits the same particles.
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// A value drawn between min and max (inclusive) for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float draw() const;
};

enum class EmitterShape { Point, Circle, Cone };

struct ParticleBurst {
  float time = 0.0f;  ///< seconds into each cycle
  int count = 10;
};

struct ParticleSettings {
  float duration = 5.0f;  ///< seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  float rateOverTime = 10.0f;  ///< particles per second
  std::vector<ParticleBurst> bursts;
  FloatRange startSpeed{5.0f};     ///< units per second
  FloatRange startLifetime{5.0f};  ///< seconds
  FloatRange startSize{0.1f};      ///< diameter in units
  float endSizeScale = 1.0f;       ///< size at death relative to the start size
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  float gravityModifier = 0.0f;  ///< multiples of 9.81 units/s^2 downward
  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.0f;        ///< circle and cone: spawn radius about the centre
  float coneAngle = 25.0f;    ///< cone: half-angle in degrees about the object's up
  int maxParticles = 1000;
  bool squares = false;       ///< draw squares instead of discs
};

class ParticleSystem final : public Drawable {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
  };

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  void setStartSpeed(float speed) { settings_.startSpeed = speed; }
  void setStartLifetime(float seconds) { settings_.startLifetime = seconds; }

  /// Starts (or resumes) emitting from the start of a cycle.
  void play();
  /// Stops emitting; live particles finish their lives.
  void stop();
  /// Removes every live particle.
  void clear();
  bool isPlaying() const { return playing_; }
  /// Emits `count` particles now.
  void emit(int count);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances emission and every particle by `dt` game seconds (the renderer calls this).
  void simulate(float dt);

  void draw(DrawContext& context) const override;

 protected:
  void awake() override;
  Rect measureBounds() const override;

 private:
  void spawnOne();
  void fireBursts(float from, float to);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace engine
