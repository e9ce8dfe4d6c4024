#pragma once
// Whether the frame under way ends in a picture: every frame in a window, only the captured one
// in a headless run. Behaviours that only dress what is drawn (a glow's breath, the vignette's
// shades, a bar's fill) skip their work on frames nobody sees. Each of them works out its look
// from scratch when it runs, so a drawn frame shows exactly what it would have shown.
namespace content {

bool frameIsDrawn();

}  // namespace content
