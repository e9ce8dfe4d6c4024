#pragma once
// The camera follows the character horizontally only, keeping it 2.5 units left of the view's
// centre; its height and depth stay as the scene set them.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CamScript : public engine::Behaviour {
 public:
  /// The character, set by the scene.
  engine::Ref<engine::GameObject> player;

  /// How far the view's centre runs ahead of the character, in world units.
  static constexpr float lead = 2.5f;

 protected:
  void update() override;
};
