#pragma once
// Fills the menu with 20 drifting energy dots when it starts: one at every whole x from -9 to
// 10, at a random height between -2.36 and 2, of random size (0.3 to 0.9), with a random push.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class MainpowerUpInit : public engine::Behaviour {
 public:
  /// The template of a menu energy dot (a body with a collider and MainEneryDotscript).
  engine::TemplatePtr dot;

  static constexpr int firstX = -9;
  static constexpr int lastX = 10;

 protected:
  void start() override;

 private:
  engine::Ref<engine::GameObject> sdf;
  float x = 1.0f;
};
