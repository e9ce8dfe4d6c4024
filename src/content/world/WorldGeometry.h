#pragma once
// The world's measurements, in world units. A streamed piece is laid with its pivot (its left
// edge) on the zero line at the spawner's x; its walkable top is kSurfaceY below the pivot.
namespace content::world::geometry {

/// The top of plain ground: a standing character (radius 0.32) sits at about -1.98.
inline constexpr float kSurfaceY = -2.3f;
/// Walkable ground is this thick below its surface.
inline constexpr float kGroundDepth = 1.6f;
/// The artwork of ground reaches this deep: below the view's bottom edge (-5 with the camera at
/// its base height).
inline constexpr float kArtBottom = -5.6f;
/// A gap's kill sensor: near the view's bottom edge, so a fall is seen before it ends the run.
inline constexpr float kGapSensorTop = -4.4f;
inline constexpr float kGapSensorBottom = -5.2f;
/// A stream collider (and a cliff piece's probe sensor) spans this band, so every probe line
/// crosses it at every piece height.
inline constexpr float kMarkerBottom = -4.0f;
inline constexpr float kMarkerTop = 4.0f;
/// A stream collider starts this far left of the pivot, so a fresh piece covers its spawner's
/// line at once, and stops this far short of the right edge, so the next piece overlaps it
/// rather than leaving a seam that grows with the run speed.
inline constexpr float kMarkerLead = 0.1f;
inline constexpr float kMarkerInset = 0.25f;
/// The climax stream looks only every 0.2 s: its pieces overlap by more than 0.2 s of travel at
/// the top run speed (11.4 units per second), so no hole opens between them.
inline constexpr float kSlowStreamInset = 2.6f;
/// Art of a piece runs this far past its right edge, under the next piece's start.
inline constexpr float kArtOverlap = 0.12f;
/// A ground piece's walkable ground, its art and a gap's kill sensor at its right end run this
/// far on under the next piece. The spawner lays the next piece in the first frame its line is
/// clear, so on a slow frame the piece starts well past the marker's end: at 20 frames a second
/// and 15.2 units a second (125 miles with a speed run) up to 0.76 past it, 0.51 past this
/// piece's edge. Every piece that follows ground starts with ground itself, and every piece that
/// follows a gap starts with a gap, so what runs on under it never changes its shape.
inline constexpr float kGroundRunOn = 0.8f;

/// A raised base's walkable top, local to its piece (laid at heights 0 to 1 above the zero
/// line, its top then sits 1.3 to 2.3 above the ground), and its slab thickness.
inline constexpr float kBaseTop = -1.0f;
inline constexpr float kBaseThickness = 0.34f;
/// The pass-through zone under a base (local to the piece): its bottom lies below the ground
/// line at every base height (0 to 1), its top this far under the slab's top, and it starts a
/// runner's width left of the slab.
inline constexpr float kPassThroughBottom = kSurfaceY - 1.0f;
inline constexpr float kPassThroughBelowTop = 0.03f;
inline constexpr float kPassThroughLead = 0.35f;

/// The riders (spawners, builders, probes) keep this far beyond the view's right edge; their
/// probe lines run between these heights, whatever the camera's height.
inline constexpr float kRiderAhead = 3.0f;
inline constexpr float kProbeTop = 0.2f;
inline constexpr float kProbeBottom = -3.0f;
/// The clean-up trigger's right edge keeps this far behind the view's left edge: a piece meets
/// it with its left end, so the widest piece must be out of view by then.
inline constexpr float kCleanupBehind = 10.0f;
inline constexpr float kCleanupWidth = 2.0f;
inline constexpr float kCleanupHeight = 14.0f;
/// The widest piece any stream lays.
inline constexpr float kWidestPiece = 9.0f;

}  // namespace content::world::geometry
