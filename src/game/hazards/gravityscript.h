#pragma once
// A bridge plank, disabled until a plank trigger enables it. A frame later it decides once: it
// gives way with a crack (60 draws in 100, or always when `goDown`) and falls with a little
// spin, or it is frozen in place for good. Then the behaviour removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

class gravityscript : public engine::Behaviour {
 public:
  /// Its rigid body (taken at start).
  engine::Ref<engine::Rigidbody> obj;
  /// Always fall (template data).
  bool goDown = false;

  /// Draws below this (of 0..99) fall.
  static constexpr int fallBelow = 60;

 protected:
  void start() override;

 private:
  void decide();
};
