#pragma once
// Puts the obstacle placers on the world's raised bases: every raised base piece the world
// builds gets its family's second-level placer at the middle of its walkable top. And puts the
// bonus formations in the ground pieces that carry them: the normal one (dots along the running
// line) in every plain piece, the large one (an arch a jump follows) where a cliff starts, so
// its middle rises over the gap. A formation fills in only when its bonus period has come and
// otherwise removes itself, so each comes at most once per period.
namespace content::hazards {

/// Installs the world's base and ground dressing. Call once when the content is registered.
void installBaseDressing();

}  // namespace content::hazards
