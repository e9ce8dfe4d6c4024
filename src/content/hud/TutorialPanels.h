#pragma once
// The first-run tutorial's five panels on the run HUD: swipe up and the second jump, swipe down
// and the dive, energy (then the player runs), and, once health is low, obstacles and gaps,
// then boosts. Each panel's button moves the tutorial on.
namespace engine {
class GameObject;
}

namespace content {

/// Adds "tutorial" (carrying tutorScript) with its five hidden panels under the HUD canvas.
engine::GameObject& addTutorial(engine::GameObject& canvas);

}  // namespace content
