#pragma once
// Small scenes for the run core: named layers, ground strips, a level controller and a bare
// character (body, two circles, the behaviour, its sounds and a ground point) whose animator
// only records triggers, so each behaviour can be watched on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/Collectable.h"
#include "game/run/RunHud.h"
#include "game/run/Vibration.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "game/state/playerinfo.h"
#include "support/EngineFixture.h"

namespace run_test {

/// Stands in for the run HUD on "Canvas": records what the character asks of it.
class HudDouble : public RunHud {
 public:
  std::vector<bool> saves;  // one entry per savemescreen call
  int hits = 0;
  void savemescreen(bool save) override { saves.push_back(save); }
  void obshitoccured() override { ++hits; }
};

/// Stands in for a pick-up's behaviour.
/// Counts its reactions into a counter that outlives it (the pick-up is destroyed on contact).
class PickupDouble : public Collectable {
 public:
  explicit PickupDouble(int& reactions) : reactions_(reactions) {}
  void react() override { ++reactions_; }

 private:
  int& reactions_;
};

class VibrationDouble : public Vibration {
 public:
  explicit VibrationDouble(std::vector<long>& log) : log_(log) {}
  void Vibrate(long ms) override { log_.push_back(ms); }

 private:
  std::vector<long>& log_;
};

class RunTest : public testing_support::EngineTest {
 protected:
  static constexpr float kGroundTop = -2.3f;
  static constexpr float kStandingY = kGroundTop + 0.32f;

  RunTest();

  /// A static strip on `layer` whose top is at `top`, spanning x from `left` to `right`.
  engine::GameObject& ground(float left, float right, float top = kGroundTop, int layer = content::layer::kGround);
  /// A trigger box on `layer` centred at `at`.
  engine::GameObject& sensor(const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer);
  /// "Main Camera" with "mainscript" carrying a level controller at `distance` / `level`.
  mainfile& levelController(float distance = 0.0f, int level = 0);
  /// "Canvas" with the HUD double.
  HudDouble& hud();
  /// The bare character standing on the ground at x.
  charscript& character(float x = 0.0f);
  engine::GameObject& characterObject() { return *characterObject_; }
  engine::Rigidbody& characterBody() { return *characterObject_->getComponent<engine::Rigidbody>(); }
  engine::Animator& characterAnimator() { return *characterObject_->getComponent<engine::Animator>(); }

  /// Clip names the null audio device started, oldest first.
  std::vector<std::string> soundsPlayed();
  /// Frames until the engine's frame counter is a multiple of `divisor` (the next frame run).
  void framesUntilMultipleOf(int divisor);
  /// Frames until exactly one more fixed step has run (at 1/60 s a frame has at most one).
  void stepOnce();

  engine::Physics& physics() { return engine.system<engine::Physics>(); }
  engine::Input& input() { return engine.system<engine::Input>(); }

  engine::GameObject* characterObject_ = nullptr;
};

}  // namespace run_test
