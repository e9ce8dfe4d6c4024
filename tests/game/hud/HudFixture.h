#pragma once
// Small scenes for the run HUD: named layers, a long ground strip, a level controller, a bare
// character (body, two circles, the magnet child, its sounds) and a hand-made "Canvas" whose
// animators only record what was fired, so each duty of the HUD can be watched on its own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/hud/GameUIController.h"
#include "game/run/charscript.h"
#include "game/run/mainfile.h"
#include "support/EngineFixture.h"

namespace hud_test {

/// A sprite told apart by its colour alone.
UiSprite iconSprite(int index);

class HudTest : public testing_support::EngineTest {
 protected:
  HudTest();
  ~HudTest() override;

  /// A static strip on "ground" with its top at -2.3, from x = left to x = right.
  engine::GameObject& ground(float left = -20.0f, float right = 3000.0f);
  /// "Main Camera" with "mainscript" carrying a level controller at `distance` / `level`.
  mainfile& levelController(float distance = 0.0f, int level = 0);
  /// The bare character standing at x; `running` adds the run-speed controller.
  charscript& character(float x = 0.0f, bool running = false);
  /// The hand-made "Canvas" with its controller.
  GameUIController& hud();
  /// Level controller, ground, character and HUD, started (first frames run), health drain off.
  GameUIController& runScene(bool running = false);

  /// A pick-up root on "powerups" at `at` whose first child, named `carrier`, has the pick-up
  /// behaviour; `withBody` gives the root a body without gravity, as an energy dot has.
  engine::GameObject& pickup(const std::string& carrier, engine::Vec2 at, bool withBody = false);

  std::vector<std::string> soundsPlayed() const;
  void clearSounds();
  /// Frames until the next frame to run has a number divisible by `divisor`.
  void framesUntilMultipleOf(int divisor);
  /// Frames of 1/60 s for this many seconds of real time.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  engine::Physics& physics() { return engine.system<engine::Physics>(); }
  engine::Input& input() { return engine.system<engine::Input>(); }

  // The HUD's parts, for the tests to look at.
  engine::GameObject* canvas = nullptr;
  std::array<engine::GameObject*, 3> slotObjects{};
  engine::Image* badgeImage = nullptr;
  engine::Animator* badgeAnimator = nullptr;
  engine::Animator* scoreAnimator = nullptr;
  engine::Animator* healthBarAnimator = nullptr;
  engine::GameObject* heartbeat = nullptr;
  engine::GameObject* levelPanel = nullptr;
  engine::GameObject* pauseScreen = nullptr;
  engine::AudioSource* music = nullptr;
  engine::GameObject* camera = nullptr;
  engine::GameObject* characterObject = nullptr;
  mainfile* controller = nullptr;
  charscript* runner = nullptr;
  GameUIController* ui = nullptr;
};

}  // namespace hud_test
