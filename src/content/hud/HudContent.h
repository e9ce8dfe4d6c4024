#pragma once
// Hands the HUD module's behaviours to the content that needs them without knowing them: the
// pick-up behaviour on every pick-up template, and the device services behind the HUD's and the
// character's seams.
namespace content {

/// Installs the pick-up behaviour maker and the device-service hooks (idempotent); called when
/// the scenes are registered.
void installHudBehaviours();

}  // namespace content
