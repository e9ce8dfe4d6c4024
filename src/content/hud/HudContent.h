#pragma once
// Hands the HUD module's behaviours to the content that needs them without knowing them: the
// pick-up behaviour on every pick-up template.
namespace content {

/// Installs the pick-up behaviour maker (idempotent); called when the scenes are registered.
void installHudBehaviours();

}  // namespace content
