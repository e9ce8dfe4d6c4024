#pragma once
// The level controller, the clock of a run: it counts the miles covered, derives the level (one
// every 12.5 miles), raises the level-passed event when a boundary is crossed, sets the health
// drain for the level, and at level 8 switches the world from endless streaming to the closing
// climax. It sits on "mainscript", the first child of "Main Camera".
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class mainfile : public engine::Behaviour {
 public:
  /// Miles covered. The scene starts it inside its own level: [level x 12.5, (level + 1) x 12.5).
  float distance = 0.0f;
  /// The speed-dependent part of the distance increment, miles per fixed step (written by the
  /// run-speed controller as horizontal velocity / 20000).
  float distanceAdder = 0.0f;
  /// The current level: the scene's level index at first, then recomputed every frame.
  int level = 0;
  /// The last level for which the level-passed event fired; the scene starts it at its level.
  int templevel = 0;
  /// While false the level-passed event is held back (a cliff or pipeline stretch is being laid).
  bool upgradelevel = false;
  /// An object of the level scene that goes when level 8 is reached.
  engine::Ref<engine::GameObject> sdf;
  /// The closing climax, inactive until level 8; may be absent.
  engine::Ref<engine::GameObject> climaxControl;
  /// The controller that started last; empty once its scene is gone.
  static inline engine::Ref<mainfile> MainFile;
  /// The level-passed event: set here, consumed by the run HUD and by the next-level button.
  bool levelpassed = false;
  /// The run is stopped by death: the distance does not grow while it is set.
  bool levelfailed = false;

  /// Stops the recycling of world pieces for the climax. The world's tile placement fills it
  /// (raising its break flag); until then reaching level 8 just skips the call.
  static inline std::function<void()> breakProgram;

  /// Miles each level spans.
  static constexpr float milesPerLevel = 12.5f;
  /// The constant part of the distance increment, miles per fixed step.
  static constexpr float baseMilesPerStep = 0.0011f;

  /// The health drain per fixed step for a level; nothing from level 8 on (left as it was).
  static std::optional<float> runFrictionFor(int level);
  /// The level a distance lies in, truncated toward zero.
  static int levelAt(float distance);
  /// The furthest level the run has reached in this scene: the climax starts the distance over
  /// before the last level-complete panel, so `level` alone reads 0 there while this stays 8.
  int levelReached() const { return level > templevel ? level : templevel; }

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  void passLevel();
  void beginClimax();
};
