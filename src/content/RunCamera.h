#pragma once
// The run's camera: "Main Camera" with a 5-unit half-height, following the character 2.5 units
// ahead of it, and lifting its view over raised bases when the character's animator bool
// "short" says so. Its first child "mainscript" carries the level controller.
#include "engine/animation/AnimatorController.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

namespace run_camera {
inline constexpr float kHalfHeight = 5.0f;
/// How far the view rises while the character runs on a raised base.
inline constexpr float kShortLift = 0.9f;
}  // namespace run_camera

/// The camera's looks: "wide" at its base height, "short" lifted over a raised base.
engine::AnimatorControllerPtr runCameraController();

/// Builds "Main Camera" at height 0 with its "mainscript" child; the level controller starts at
/// `distance` in `level`. Point its CamScript at the character once there is one.
engine::GameObject& placeRunCamera(engine::Scene& scene, float distance, int level);

}  // namespace content
