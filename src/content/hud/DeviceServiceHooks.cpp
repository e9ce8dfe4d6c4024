/*
 * Fills the game's static hooks with small adapters, so game code reaches the device controllers
 * through its own interfaces. Each create hook returns a new adapter that the caller owns, and the
 * adapter holds its controller by value, so both end together. Installing again just assigns
 * equivalent hooks.
 */
#include "content/hud/DeviceServiceHooks.h"

#include <memory>

#include "game/hud/BrightnessControl.h"
#include "game/hud/HudHooks.h"
#include "game/menus/MenuHooks.h"
#include "game/run/Vibration.h"
#include "game/services/BrightnessController.h"
#include "game/services/SocialButtons.h"
#include "game/services/VibrationController.h"

namespace content {
namespace {

class HudBrightness final : public BrightnessControl {
 public:
  HudBrightness(engine::Slider* slider, engine::Text* text) : controller_(slider, text) {}
  void updateBrightness() override { controller_.updateBrightness(); }

 private:
  BrightnessController controller_;
};

class DeviceVibration final : public Vibration {
 public:
  void Vibrate(long milliseconds) override { controller_.Vibrate(milliseconds); }

 private:
  VibrationController controller_;
};

}  // namespace

void installDeviceServiceHooks() {
  BrightnessControl::create = [](engine::Slider* slider, engine::Text* text) -> std::unique_ptr<BrightnessControl> {
    return std::make_unique<HudBrightness>(slider, text);
  };
  Vibration::create = []() -> std::unique_ptr<Vibration> { return std::make_unique<DeviceVibration>(); };
  // A one-off pulse keeps nothing, so a temporary controller lives just for the call.
  Vibration::defaultShort = [] { VibrationController().VibrateDefault(); };
  // The From value tells the shared handler which screen the press came from.
  HudHooks::socialButton = [](int p) { SocialButtons::press(p, SocialButtons::From::RunHud); };
  MenuHooks::socialButton = [](int p) { SocialButtons::press(p, SocialButtons::From::MainMenu); };
}

}  // namespace content
