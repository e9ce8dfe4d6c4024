#pragma once
// The closing climax, on the climax object the level controller switches on when the run
// passes its last level. It hides the HUD, zooms the camera in and lays a trail of soul
// particles; the character's magnet then swells and draws them in. Three gates on the climax
// object's first child pace what follows: the first starts the magnet, the second the collapse
// (the character dies, is lifted amid a burst of particles and drifts up and right), the third
// stops the drift while the camera glides to the closing text. The menu comes back 37 s after
// the second gate, whatever happened since.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

class climaxControl : public engine::Behaviour {
 public:
  /// The character has entered the first gate.
  bool charInClimax = false;
  /// "CHARACTER" and its magnet area (child 1), taken at start.
  engine::Ref<engine::GameObject> chaar;
  engine::Ref<engine::GameObject> magnet;
  /// The soul particle (animator, rigid body, trigger collider, climaxParticleScript).
  engine::TemplatePtr SoulParticle;
  float i = 0.0f;
  float z = 0.0f;
  /// The collapse has begun: soul particles stop homing.
  bool climaxActive = false;
  /// The character drifts towards the closing text.
  bool chartoCredit = false;
  /// The character is pushed forward while it collapses.
  bool charmove = false;
  /// The closing text, inactive until the end.
  engine::Ref<engine::GameObject> LastText;
  engine::Ref<engine::GameObject> canvas;
  /// The camera glides to the closing text.
  bool lastScene = false;
  engine::Ref<engine::GameObject> camera2;

  /// Called when the second gate lets the collapse begin with the climax object's side drift
  /// (set by the scene when the object drifts); stops that drift.
  std::function<void()> stopSideDrift;

  static constexpr int trailParticles = 50;
  static constexpr int burstParticles = 30;
  static constexpr float zoomedHalfHeight = 3.9f;
  /// Magnet radius growth per fixed step.
  static constexpr float magnetGrowth = 0.009f;
  /// Seconds from the second gate to the menu.
  static constexpr float menuAfter = 37.0f;
  static constexpr int menuScene = 0;

 protected:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine setupEnvironment();
  engine::Routine setupEnvironment2();
  /// A soul particle at `at`, a child of the climax object, homing on the character.
  engine::GameObject& placeParticle(engine::Vec2 at);
  void destroyFirstGate();
  void reachCredits();
};
