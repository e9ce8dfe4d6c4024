#pragma once
// How the end-of-run screens come in. Every panel is a dimmed backdrop with a "card" on it: the
// backdrop darkens while the card grows in from small and fades up, then the card's "buttons"
// row pops in; when it has come in, the panel's count-up may start. The animators run on real
// time, since the world stands still behind these panels.
#include <functional>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace content::panel_animations {

/// Called on the panel's object when it has come in.
using ComeInHook = std::function<void(engine::GameObject& panel)>;

/// The come-in of a panel whose backdrop fades to `dimAlpha`; `hook` may be empty. Made anew
/// per call: share it between panels of one kind.
engine::AnimatorControllerPtr comeIn(float dimAlpha, ComeInHook hook);
/// A bubble that pops up and then breathes gently (the watch-video prompt).
engine::AnimatorControllerPtr promptPop();
/// A slow glow pulse, over and over (the watch-video button while no prompt is up).
engine::AnimatorControllerPtr invitePulse();
/// The loading overlay, opaque at once: its "logo" breathes while the scene loads.
engine::AnimatorControllerPtr loadingPulse();
/// A death particle: glows, then fades out over its life (game time).
engine::AnimatorControllerPtr particleFade(float lifeSeconds);

/// Seconds a panel takes to come in, and the moment its buttons appear.
inline constexpr float kComeInSeconds = 0.55f;
inline constexpr float kButtonsAt = 0.4f;

}  // namespace content::panel_animations
