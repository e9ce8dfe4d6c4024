#pragma once
// The mountain ground selector: a short-lived object that lays the next piece of mountain-style
// ground (plain ground, a bridge, or the start, connecting or end piece of a cliff) at its own x
// and removes itself. Consecutive selectors continue one process-wide sequence. While a cliff
// run is being laid, level changes are held back through the level controller.
#include <array>

#include "engine/core/Template.h"
#include "game/world/GroundSelector.h"

class groundscript : public GroundSelector {
 public:
  /// The sequence state: 0 level ground, 1 after a cliff start, 2 after the connecting piece,
  /// 3 after the end piece. The mountain and cliff obstacle spawners reset it when a level starts.
  static inline int stat = 0;
  /// Mountain selectors started since the process began; the first six lay plain ground.
  static inline int num = 0;
  /// Cliff runs started from level ground since the last bridge; never reset.
  static inline int bridgetime = 0;

  /// The last 0..99 roll made on level ground.
  int x = 0;
  /// Selectors up to this count lay plain ground (set to 6 at start).
  int groundsafelimit = 0;
  engine::TemplatePtr ordinary;
  engine::TemplatePtr bidge;
  std::array<engine::TemplatePtr, 6> cliff1{};
  std::array<engine::TemplatePtr, 6> cliffcon{};
  std::array<engine::TemplatePtr, 6> cliff2{};

  /// The connecting piece's height range (both ends included).
  static constexpr float connectLow = -0.4f;
  static constexpr float connectHigh = 0.55f;

 protected:
  void start() override;

 private:
  void layNext() override;
  void fromLevelGround();
  void afterCliffEnd();
};
