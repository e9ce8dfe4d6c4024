#pragma once
// Closes the seam after a tile has leapfrogged: the tile lands a little beyond its place and
// this slides it back left by 0.08 per frame until it touches an object on its own layer (its
// neighbour in the row), then removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class positioncorrector : public engine::Behaviour {
 public:
  /// Log what it does.
  bool debug = false;
  /// Its own object, taken at start.
  engine::Ref<engine::GameObject> obj;

  static constexpr float step = 0.08f;

 protected:
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void touched(const engine::GameObject& other, const char* kind);
};
