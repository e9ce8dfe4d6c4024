#pragma once
// An engine service that takes part in the frame: physics, animation, input, rendering, audio.
// Each phase is called on every registered service in registration order; see Engine.cpp for
// where the phases sit in the frame.
namespace engine {

class Engine;
class Scene;

class System {
 public:
  virtual ~System() = default;

  /// Input phase, before any behaviour runs this frame.
  virtual void frameBegin(Engine&) {}
  /// One fixed step, after every behaviour's fixedUpdate; contact callbacks are delivered here.
  virtual void fixedStep(Engine&, float /*dt*/) {}
  /// After the fixed steps of the frame; alpha is the fraction of a step left in the accumulator.
  virtual void afterFixedSteps(Engine&, float /*alpha*/) {}
  /// After frame updates and routines: animators and their state hooks.
  virtual void animate(Engine&, float /*dt*/) {}
  /// Visibility changes (became visible / invisible).
  virtual void visibility(Engine&) {}
  /// Drawing, after deferred destruction.
  virtual void render(Engine&) {}
  /// The open scene is about to be torn down.
  virtual void sceneUnloading(Engine&, Scene&) {}
};

}  // namespace engine
