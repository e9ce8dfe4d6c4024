#pragma once
// The screen-brightness control: a slider whose value (0 darkest .. 1 brightest) is the
// brightness of the game's own window, and a text that shows it as a percentage ("60 %"). The
// value is remembered under "brightness" in the key-value store (0.6 when there is none yet).
//
// Several controllers may exist at once (the menu has two, the run HUD one); they share the one
// stored value, and the last slider moved wins. A controller may go before its slider: its
// listener then does nothing.
#include <memory>
#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

class BrightnessController {
 public:
  /// The key-value store entry and its value on a first start.
  static constexpr const char* storeKey = "brightness";
  static constexpr float defaultBrightness = 0.6f;

  /// Binds the slider and its text (either may be null) and listens to the slider's changes.
  BrightnessController(engine::Slider* slider, engine::Text* text);
  ~BrightnessController();
  BrightnessController(const BrightnessController&) = delete;
  BrightnessController& operator=(const BrightnessController&) = delete;

  /// Applies the stored brightness to the text, the slider (without raising its change) and
  /// the window.
  void updateBrightness();
  /// Applies the slider's value (called on every change of the slider).
  void brightnessValueChangeCheck();
  /// Shows `value` as a percentage: value x 100 rounded, then " %".
  void setTextPercent(float value);
  /// Sets the window brightness and stores it. From the main thread it is applied at once;
  /// otherwise the work is posted to the platform's user-interface thread. A failure is logged
  /// and leaves the stored value as it was.
  void setAppBrightness(float brightness, bool isOnMainThread);

  /// The percentage text for `value` ("60 %").
  static std::string percentText(float value);

 private:
  engine::Slider* slider() const;
  engine::Text* text() const;

  struct Binding;
  std::shared_ptr<Binding> binding_;
};
