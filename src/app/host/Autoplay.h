#pragma once
// The autoplay player: it plays the game only as a person does, through the screen. On a first
// run it reads each tutorial panel for a moment and taps its button; during the run it looks at
// what lies ahead (AutoplaySight) and swipes up or down on the screen when its judgement
// (AutoplayPlanner) says so. Installed as an engine service, it looks at the start of every
// frame and its touches arrive in the next one, as a finger's would.
#include <cstdint>
#include <vector>

#include "app/host/AutoplayPanels.h"
#include "app/host/AutoplayPlanner.h"
#include "app/host/AutoplayWatch.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {
class Collider;
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class Autoplay final : public engine::System {
 public:
  explicit Autoplay(engine::Engine& engine);

  void frameBegin(engine::Engine& engine) override;

  struct Tally {
    int jumps = 0;  ///< swipes up
    int dives = 0;  ///< swipes down
    int taps = 0;   ///< buttons tapped
    /// Hazards, energy dots and boosts that came up to the runner.
    int hazardsMet = 0;
    int dotsMet = 0;
    int boostsMet = 0;
  };
  const Tally& tally() const { return tally_; }
  /// What it did on the end-of-run panels.
  const AutoplayPanels& panels() const { return panels_; }

  /// Frames a panel is read before its button is tapped.
  static constexpr int kReadingFrames = 45;
  /// The player looks again every this many frames.
  static constexpr int kLookEvery = 2;

 private:
  /// Taps the button of a tutorial panel on screen; true while one is shown.
  bool readTutorial(engine::Engine& engine, std::int64_t frame);
  /// In the menu: looks for a moment, then taps play; true while the menu is open.
  bool pressPlayInMenu(engine::Engine& engine, std::int64_t frame);
  void play(engine::Engine& engine, std::int64_t frame);
  void swipe(engine::Engine& engine, std::int64_t frame, autoplay::Swipe direction);
  void noteWhatIsMet(const autoplay::Sight& sight);
  /// Writes a debug line when the run ends, with what the player saw.
  void noteDeath(engine::Engine& engine, const autoplay::Sight& sight);

  autoplay::Planner planner_;
  AutoplayPanels panels_;
  Tally tally_;
  std::int64_t fingerFreeAt_ = 0;
  std::int64_t panelSeenAt_ = -1;
  std::int64_t menuSeenAt_ = -1;
  autoplay::Watch watch_;
  bool deathNoted_ = false;
  engine::Ref<engine::GameObject> runner_;
  std::vector<engine::Ref<engine::Collider>> met_;
};

}  // namespace app
