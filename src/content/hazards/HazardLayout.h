#pragma once
// Where hazards sit in the world: the ground line that obstacles stand on, the drawing order
// against the world's pieces and the runner, and the pick-up band.
namespace content::hazards {

/// Plain ground pieces stand on y = 0 with their walkable top here, so an obstacle dropped on
/// the zero line draws its foot at this height.
inline constexpr float kGroundTop = -2.3f;

/// Sorting layers: above the ground pieces, below the runner (50).
namespace sorting {
inline constexpr int kObstacles = 30;
inline constexpr int kPickups = 40;
inline constexpr int kAirHazards = 45;
}  // namespace sorting

}  // namespace content::hazards
