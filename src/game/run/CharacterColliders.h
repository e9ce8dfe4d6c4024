#pragma once
// The character's two circles as the animation states size them: standing, running and jumping
// 0.32 (the second raised by 0.06), sliding 0.24 (the second centred), rising out of a slide
// 0.28 (the first only).
#include "engine/core/Math.h"
#include "game/run/charscript.h"

namespace CharacterColliders {

inline constexpr float standingRadius = 0.32f;
inline constexpr engine::Vec2 standingOffset{0.0f, 0.06f};
inline constexpr float slidingRadius = 0.24f;
inline constexpr float risingRadius = 0.28f;

/// Both circles at `radius`, the second at `offset2`; nothing without a running character.
inline void setBoth(float radius, engine::Vec2 offset2) {
  charscript* character = charscript::script.get();
  if (!character) return;
  if (character->collider) character->collider->setRadius(radius);
  if (character->collider2) {
    character->collider2->setRadius(radius);
    character->collider2->setOffset(offset2);
  }
}

inline void setFirst(float radius) {
  charscript* character = charscript::script.get();
  if (character && character->collider) character->collider->setRadius(radius);
}

inline void standing() { setBoth(standingRadius, standingOffset); }
inline void sliding() { setBoth(slidingRadius, {0.0f, 0.0f}); }

}  // namespace CharacterColliders
