#pragma once
// The world's rule, which every piece, base and obstacle the content lays keeps: a stretch is
// fair when a runner who reacts in time passes it with a jump, a second jump (while health is
// above 60), a slide or a dive. The figures below are the runner's, measured on the real
// character (tests/game/world/FairWorldTest), and the world's limits, checked against every
// template the content builds. Change a piece, an obstacle or the character's tuning only with
// these figures in view.
namespace content::world::fair {

// The runner -----------------------------------------------------------------------------------
/// A jump from the ground (730) lifts the feet this high and is back down after this long.
inline constexpr float kJumpHeight = 2.38f;
inline constexpr float kJumpTime = 0.68f;
/// A second jump (550) at the top of the first: the feet peak this high, down after this long.
inline constexpr float kDoubleJumpHeight = 3.70f;
inline constexpr float kDoubleJumpTime = 1.05f;
/// Run speeds: at the start of level 0 and at level 8 (speed runs are faster still).
inline constexpr float kOpeningSpeed = 6.4f;
inline constexpr float kTopSpeed = 11.4f;
/// The runner's circles: standing 0.64 wide and 0.70 tall, sliding 0.48 tall.
inline constexpr float kRunnerWidth = 0.64f;
inline constexpr float kRunnerHeight = 0.70f;
inline constexpr float kSlidingHeight = 0.48f;
/// What a player needs to react: a swipe this late (or early) still clears what it must.
inline constexpr float kReactionMargin = 0.1f;

// The world's limits ---------------------------------------------------------------------------
/// The widest gap where two pieces of a cliff run meet (a cliff start's 1.6 and a connecting
/// piece's 1.25), ground line to ground line.
inline constexpr float kWidestGap = 2.85f;
/// The tallest and widest ground obstacle.
inline constexpr float kTallestObstacle = 1.2f;
inline constexpr float kWidestObstacle = 1.7f;
/// Room between the ground and the underside of the lowest raised slab (fog walkways and
/// pipelines laid at height 0); the highest slab top above the ground (wood decks at 0.6).
/// Under a slab too low to jump an obstacle in, the pass-through zone lets the jump rise
/// through the slab.
inline constexpr float kLeastRoomUnderSlab = 0.96f;
inline constexpr float kHighestSlabTop = 1.9f;

// The rule, in figures -------------------------------------------------------------------------
/// A jump at the opening speed covers the widest gap with the runner's width and a late swipe
/// to spare (at faster speeds it covers more).
static_assert(kOpeningSpeed * (kJumpTime - kReactionMargin) >= kWidestGap + kRunnerWidth);
/// The feet stay above the tallest obstacle long enough to pass the widest one.
constexpr float timeAbove(float height) {
  // The time the feet spend above `height` on a jump of kJumpHeight and kJumpTime: the arc is a
  // parabola, so it is kJumpTime times the square root of the share of the height left above.
  float share = 1.0f - height / kJumpHeight;
  float root = share;  // a few Newton steps: constexpr needs no library square root
  for (int i = 0; i < 8; ++i) root = 0.5f * (root + share / root);
  return kJumpTime * root;
}
static_assert(kOpeningSpeed * timeAbove(kTallestObstacle) >= kWidestObstacle + kRunnerWidth);
/// Every slab top is reached from the ground with one jump; the runner stands under every slab.
static_assert(kHighestSlabTop <= kJumpHeight);
static_assert(kLeastRoomUnderSlab >= kRunnerHeight);

}  // namespace content::world::fair
