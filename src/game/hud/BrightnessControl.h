#pragma once
// The screen-brightness controller as the run HUD uses it: bound to the HUD's brightness slider
// and its percentage text, it applies the stored brightness when asked. The device services
// provide the real one by filling `create`; without it (tests, a desktop build without them)
// the HUD has none and the slider changes nothing.
#include <functional>
#include <memory>

namespace engine {
class Slider;
class Text;
}  // namespace engine

class BrightnessControl {
 public:
  virtual ~BrightnessControl() = default;
  /// Applies the stored brightness to the screen and shows it on the slider and its text.
  virtual void updateBrightness() = 0;

  /// Makes a controller for a slider and its text (either may be null).
  static inline std::function<std::unique_ptr<BrightnessControl>(engine::Slider*, engine::Text*)> create;
};
