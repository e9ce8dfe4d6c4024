/*
 * Assembles the run's camera and the animation that raises and lowers it. The controller is a loop
 * of four states driven by one bool: two hold a height and two move between them. The height clips
 * write y alone, so they can work beside a follow script that moves x.
 */
#include "content/RunCamera.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/run/CamScript.h"
#include "game/run/mainfile.h"

namespace content {
namespace {

/// Only the camera's height: the follow owns its x.
engine::PropertyBinding<float> height() {
  // Reads the position afresh and puts its x back unchanged; writing a stored x would undo the
  // follow's movement.
  return {"height", +[](engine::GameObject& o, float y) {
            engine::Vec2 at = o.transform().localPosition();
            o.transform().setLocalPosition({at.x, y});
          }};
}

std::shared_ptr<engine::AnimationClip> heightClip(const char* name, float length, std::vector<engine::Keyframe<float>> keys) {
  auto c = std::make_shared<engine::AnimationClip>(name, length);
  c->track("", height(), std::move(keys));
  return c;
}

}  // namespace

engine::AnimatorControllerPtr runCameraController() {
  // Built on the first call and shared by every camera afterwards.
  static const engine::AnimatorControllerPtr shared = [] {
    using run_camera::kShortLift;
    auto c = std::make_shared<engine::AnimatorController>("camera");
    c->addBool("short");
    c->addState("wide", heightClip("wide", 1.0f, {{0.0f, 0.0f}}));
    // Climbs 0.9 units in 0.6 seconds, starting and ending on the heights held by its neighbours
    // so that the view doesn't jump.
    c->addState("rise", heightClip("rise", 0.6f, {{0.0f, 0.0f}, {0.6f, kShortLift}}));
    c->addState("short", heightClip("short", 1.0f, {{0.0f, kShortLift}}));
    c->addState("settle", heightClip("settle", 0.6f, {{0.0f, kShortLift}, {0.6f, 0.0f}}));
    c->setDefaultState("wide");
    c->addTransition("wide", "rise").ifTrue("short");
    // The exit time is the only way out, so a bool that drops during the climb takes effect once
    // "short" is reached.
    c->addTransition("rise", "short").exitTime(1.0f);
    c->addTransition("short", "settle").ifFalse("short");
    c->addTransition("settle", "wide").exitTime(1.0f);
    return c;
  }();
  return shared;
}

engine::GameObject& placeRunCamera(engine::Scene& scene, float distance, int level) {
  engine::GameObject& camera = scene.createObject("Main Camera");
  auto& view = camera.addComponent<engine::Camera>();
  view.setOrthographicSize(run_camera::kHalfHeight);
  camera.addComponent<engine::Animator>(runCameraController());
  camera.addComponent<CamScript>();

  engine::GameObject& holder = scene.createObject("mainscript", &camera);
  auto& controller = holder.addComponent<mainfile>();
  controller.distance = distance;
  controller.level = level;
  // Both level fields start out equal.
  controller.templevel = level;
  return camera;
}

}  // namespace content
