#pragma once
// The device's vibrator as the character uses it. The device services provide the real one by
// filling `create`; without it (tests, a desktop without a vibrator) the character has none and
// vibration requests are dropped.
#include <functional>
#include <memory>

class Vibration {
 public:
  virtual ~Vibration() = default;
  /// Vibrates for this many milliseconds.
  virtual void Vibrate(long milliseconds) = 0;

  /// Makes the vibration service; called once by every character when it starts.
  static inline std::function<std::unique_ptr<Vibration>()> create;
  /// The device's own short vibration (the death sequence gives it when vibration is on in the
  /// record); empty, or without a vibrator, it does nothing.
  static inline std::function<void()> defaultShort;
};
