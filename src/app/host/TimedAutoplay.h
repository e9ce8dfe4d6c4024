#pragma once
// The autoplay player with its own cost counted apart: the main thread's CPU time of its
// looking and planning in each frame, so that a frame's figure is the game's alone.
#include "app/host/Autoplay.h"
#include "engine/core/System.h"

namespace app {

class TimedAutoplay final : public engine::System {
 public:
  explicit TimedAutoplay(engine::Engine& engine) : player_(engine) {}

  void frameBegin(engine::Engine& engine) override;

  const Autoplay& player() const { return player_; }
  /// Main-thread CPU milliseconds the player took in the frame under way (or the last one).
  double frameCpuMs() const { return frameCpuMs_; }
  /// Starts a frame's count afresh; the host calls it before each frame.
  void newFrame() { frameCpuMs_ = 0.0; }

 private:
  Autoplay player_;
  double frameCpuMs_ = 0.0;
};

}  // namespace app
