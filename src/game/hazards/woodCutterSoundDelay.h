#pragma once
// A wood cutter's two sounds: source 0 starts at once, source 1 0.6 s later, both only with
// sound effects on. While hazard sounds are silenced (`deactivate`) both are switched off, and
// nothing switches them on again.
#include "engine/core/Behaviour.h"

class woodCutterSoundDelay : public engine::Behaviour {
 public:
  /// Hazard sounds off: written by pause, the settings and the level-complete flow.
  static inline bool deactivate = false;

  static constexpr float secondDelay = 0.6f;

 protected:
  void start() override;
  void update() override;

 private:
  void enableSource(std::size_t index, bool on);
};
