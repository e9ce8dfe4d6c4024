#pragma once
// Connects the run's seams to the device services: the HUD's brightness control, the
// character's vibration and the HUD's share and link buttons.
namespace content {

/// Fills BrightnessControl::create, Vibration::create and HudHooks::socialButton (idempotent).
void installDeviceServiceHooks();

}  // namespace content
