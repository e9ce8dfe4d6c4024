#pragma once
// The run HUD's animations: the health bar's colour by its float "health", the points text's
// "textenlarge" pop and "hitoccured" flash, the boost badge's "fire", and the heartbeat.
#include "engine/animation/AnimatorController.h"

namespace content::hud_animations {

/// On the health bar's fill: green, yellow below 60, pulsing red below 30.
engine::AnimatorControllerPtr healthBar();
/// On the points text.
engine::AnimatorControllerPtr points();
/// On the boost badge: hidden until "fire" pops it up for a moment.
engine::AnimatorControllerPtr badge();
/// On the heartbeat warning: a double beat, over and over.
engine::AnimatorControllerPtr heartbeat();

/// The points text's resting size, reference pixels.
inline constexpr float kPointsFontSize = 50.0f;

}  // namespace content::hud_animations
