#pragma once
// The runner's animation: the state machine the character's behaviour drives through its
// triggers ("jump", "slide", "jumpslide", "grounded", "deformjump", "die", "afterlife") and the
// bool "slidecont", with the state hooks that keep the colliders in step; and the aura's
// machine ("shield", "magnet", "shieldset", "magnetset").
#include "engine/animation/AnimatorController.h"

namespace content::character_animation {

/// Child paths the clips animate, below the character.
inline constexpr const char* kArt = "art";             ///< turns about the body's centre
inline constexpr const char* kPose = "art/pose";       ///< squash and stretch about the feet
inline constexpr const char* kFootFront = "art/pose/footFront";
inline constexpr const char* kFootBack = "art/pose/footBack";
inline constexpr const char* kScarf = "art/pose/scarf";
inline constexpr const char* kBubble = "bubble";       ///< below the aura
inline constexpr const char* kSparks = "sparks";

/// Shared by every copy of the character.
engine::AnimatorControllerPtr characterController();
engine::AnimatorControllerPtr auraController();

}  // namespace content::character_animation
