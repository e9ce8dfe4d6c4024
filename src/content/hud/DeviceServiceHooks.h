#pragma once
// Connects the game's seams to the device services: the brightness control of the run HUD and
// the menu, the character's vibration, and the share and link buttons of both screens.
namespace content {

/// Fills BrightnessControl::create, Vibration::create and defaultShort, and the social buttons' hooks
/// (HudHooks, MenuHooks); idempotent.
void installDeviceServiceHooks();

}  // namespace content
