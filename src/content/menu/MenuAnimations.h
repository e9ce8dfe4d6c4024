#pragma once
// The menu's animations: the side panel's slide (bool "slide"; its two slide-out states carry
// the hooks that bring the scroller hint back) and the menu character's blink (trigger
// "closeEye" on the pupil, which shuts the lid for a moment).
#include "engine/animation/AnimatorController.h"

namespace content::menu_animations {

/// The side panel's width and the gap it keeps from the screen's right edge, reference pixels.
inline constexpr float kPanelWidth = 460.0f;
inline constexpr float kPanelMargin = 36.0f;
/// How long a slide takes, seconds.
inline constexpr float kSlideSeconds = 0.28f;

/// On the side panel (anchored at the right edge): "out" off screen, "slideIn", "in",
/// "slideOut" from "in" and "slideBack" when the slide is called off half way.
engine::AnimatorControllerPtr sidePanel();
/// On the pupil: "open", and "blink", which shows the child "lid" for a moment.
/// The best score grows and settles once as the menu opens, through its ScoreTextEnlarge.
engine::AnimatorControllerPtr scorePulse(float fontSize);
engine::AnimatorControllerPtr blink();

}  // namespace content::menu_animations
