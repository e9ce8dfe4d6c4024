#pragma once
// A fog tile that leapfrogs the camera, checked once a second: once its right end is 8 units
// behind the camera it is mirrored at random and jumps two scaled widths ahead; variant 0 also
// takes a random transparency. Any other variant than 0 or 1 never moves.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

class optimizeInitforFog : public engine::Behaviour {
 public:
  /// The tile's width before scaling, and its scaled half width.
  float size = 0.0f;
  float halfsize = 0.0f;
  /// The tile's horizontal scale.
  float scale = 1.0f;
  /// The camera object; only its x is read.
  engine::Ref<engine::GameObject> campos;
  /// Scene-set: 0 flips and fades, 1 flips only, anything else stays put.
  int val = 0;
  /// The tile's sprite.
  engine::Ref<engine::SpriteRenderer> spriteR;

  static constexpr float margin = 8.0f;
  static constexpr float period = 1.0f;
  static constexpr float minAlpha = 0.355f;

 protected:
  void start() override;

 private:
  engine::Routine leapfrog();
  void check();
  void jump();
};
