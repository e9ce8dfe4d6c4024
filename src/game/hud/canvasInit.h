#pragma once
// Creates a level scene's run HUD: a copy of the HUD canvas template at the world origin,
// named "Canvas" (the name the run's objects look it up by), then removes its own object.
// It does this as soon as it is created, so the HUD exists before anything of the scene starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class canvasInit : public engine::Behaviour {
 public:
  engine::TemplatePtr canvas;

 protected:
  void awake() override;
};
