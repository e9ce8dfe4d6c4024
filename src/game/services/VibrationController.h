#pragma once
// The vibration service: makes the device vibrate for a given time. It asks the platform for its
// vibrator once, when made; without one (a desktop with no game controller that rumbles)
// requests are dropped.
#include <cstdint>

namespace platform {
class Vibrator;
}

class VibrationController {
 public:
  /// Obtains the platform's vibrator, or none.
  VibrationController();

  /// Vibrates for `milliseconds` when there is a vibrator; a failure is logged (debug).
  void Vibrate(long milliseconds);
  /// The platform's own short vibration, when there is a vibrator.
  void VibrateDefault();

  bool hasVibrator() const { return Vibrator != nullptr; }

 private:
  platform::Vibrator* Vibrator = nullptr;
};
