#pragma once
// The player character "CHARACTER" (tag "Player", layer 0): its body and circles, the runner's
// artwork and animation, the boost aura, the magnet circle, its eight sounds, the character
// behaviour and the run-speed controller.
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

namespace character {
/// Mass 1 keeps the forces the character's code applies readable as speeds: a force acts for
/// one 0.02 s step, so 730 is a take-off at 14.6 units per second, 550 a second jump at 11,
/// 850 the double-jump boost at 17 and 450 the hurt hop at 9.
inline constexpr float kMass = 1.0f;
/// Gravity 4.3 x 9.81 = 42.2 units/s^2. With it the 730 jump rises about 2.4 units and is back
/// down in about 0.68 s: crisp, and 4.4 units of ground covered at the opening 6.4 units per
/// second (7.7 at the 11.4 of level 8), so the 2 to 3.5 unit cliff gaps are fair at every speed
/// with room for a late swipe. The second jump adds about 1.4 units (a double jump tops out
/// near the top of the pick-up band), the hurt hop about 1, the 40 landing lift a hint of bounce.
inline constexpr float kGravityScale = 4.3f;
/// Both circles: 0.32 standing, the second raised 0.06 to round off the head; the animation
/// states resize them for slides and dives.
inline constexpr float kRadius = 0.32f;
inline constexpr engine::Vec2 kUpperOffset{0.0f, 0.06f};
/// The ground probe ends 0.1 below the feet: it still reaches the ground from a slide (whose
/// smaller circles sit 0.08 lower) and misses one physics step after a take-off.
inline constexpr engine::Vec2 kGroundPoint{0.0f, -0.42f};
/// The magnet's trigger circle outside the magnet boost (the boost widens it to 2.8).
inline constexpr float kMagnetRadius = 0.4f;
/// The artwork's size over the circles'.
inline constexpr float kArtScale = 1.1f;
/// The character draws above the world's pieces and pick-ups.
inline constexpr int kSortingLayer = 50;
}  // namespace character

/// The template of the character. Its copies need the scene's camera set on the behaviour.
const engine::TemplatePtr& characterTemplate();

/// Builds the character as the scene object "CHARACTER" standing with its feet at `feet`,
/// watching `camera` (the object whose animator has the bool "short"; may be null).
engine::GameObject& placeCharacter(engine::Scene& scene, engine::Vec2 feet, engine::GameObject* camera);

}  // namespace content
