#pragma once
// An engine service that takes part in the frame: physics, animation, input, rendering, audio.
// Each phase is called on every registered service in registration order; see Engine.cpp for
// where the phases sit in the frame. A phase's own body only tells the engine that this service
// leaves it alone, so that it is not called again (an override must not call it).
#include <cstdint>

namespace engine {

class Engine;
class Scene;

/// The frame phases of a service, as numbers for the engine's bookkeeping.
enum class SystemPhase : std::uint8_t { FrameBegin, FixedStep, AfterFixedSteps, Animate, Visibility, Render };

class System {
 public:
  virtual ~System() = default;

  /// Input phase, before any behaviour runs this frame.
  virtual void frameBegin(Engine& engine);
  /// One fixed step, after every behaviour's fixedUpdate; contact callbacks are delivered here.
  virtual void fixedStep(Engine& engine, float dt);
  /// After the fixed steps of the frame; alpha is the fraction of a step left in the accumulator.
  virtual void afterFixedSteps(Engine& engine, float alpha);
  /// After frame updates and routines: animators and their state hooks.
  virtual void animate(Engine& engine, float dt);
  /// Visibility changes (became visible / invisible).
  virtual void visibility(Engine& engine);
  /// Drawing, after deferred destruction.
  virtual void render(Engine& engine);
  /// The open scene is about to be torn down.
  virtual void sceneUnloading(Engine&, Scene&) {}
};

}  // namespace engine
