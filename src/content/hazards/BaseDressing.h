#pragma once
// Puts the obstacle placers on the world's raised bases: every raised base piece the world
// builds gets its family's second-level placer at the middle of its walkable top.
namespace content::hazards {

/// Installs the world's base dressing. Call once when the content is registered.
void installBaseDressing();

}  // namespace content::hazards
