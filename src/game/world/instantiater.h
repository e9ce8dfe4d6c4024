#pragma once
// The plain chunk spawner: it rides ahead of the view and, every frame its probe line is clear
// of the ground stream (layer 15), lays its template on the zero line at its own x. The main
// ground stream is one of these whose template is a ground selector.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class instantiater : public engine::Behaviour {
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
  worldstream::CoverMemo cover_;
};
