#include "game/services/VibrationController.h"

#include "engine/core/Log.h"
#include "platform/DeviceServices.h"

VibrationController::VibrationController() : Vibrator(platform::DeviceServices::current().vibrator()) {}

void VibrationController::Vibrate(long milliseconds) {
  if (!Vibrator) return;
  platform::DeviceResult result = Vibrator->vibrate(static_cast<std::int64_t>(milliseconds));
  // A desktop without a controller that rumbles drops every request: a debug line is enough.
  if (!result.ok) engine::Log::debug("vibration dropped: " + result.error);
}

void VibrationController::VibrateDefault() {
  if (!Vibrator) return;
  platform::DeviceResult result = Vibrator->vibrateDefault();
  if (!result.ok) engine::Log::debug("vibration dropped: " + result.error);
}
