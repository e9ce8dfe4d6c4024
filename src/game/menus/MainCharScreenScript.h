#pragma once
// The menu character's eye: the pupil looks at a boost drifting through the character's
// trigger area (layer "powerups") and back to the eye's centre when it has gone, squashed as it
// nears the edge of the eye and kept inside it; and the eye blinks (the pupil's animator trigger
// "closeEye") 10 seconds after the start, then every 8 to 10 seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class MainCharScreenScript : public engine::Behaviour {
 public:
  /// The pupil; its parent is the eye's centre.
  engine::Ref<engine::GameObject> eye;
  /// A boost is being looked at.
  bool follow = false;

  /// How far the pupil may travel to each side, and up at the centre.
  static constexpr float sideReach = 0.17f;
  static constexpr float upReach = 0.16f;
  /// The furthest the pupil moves in one frame, world units.
  static constexpr float step = 0.01f;
  static constexpr float firstBlink = 10.0f;

  /// The upper limit of the pupil at a sideways offset `dx` from its start.
  static float upperLimit(float yMin, float dx);

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  static bool isBoost(const engine::Collider& other);

  engine::Ref<engine::GameObject> followObj;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  engine::Vec2 InitPos{};
  engine::Vec2 diff{};
  float timecount = 0.0f;
  float timelimit = firstBlink;
};
