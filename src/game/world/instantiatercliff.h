#pragma once
// The cliff levels' ground spawner: the plain chunk spawner's behaviour as a type of its own.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

class instantiatercliff : public engine::Behaviour {
 public:
  /// Work index.
  int i = 0;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  engine::TemplatePtr obj;

 protected:
  void start() override;

 private:
  engine::Routine instantiating();
};
