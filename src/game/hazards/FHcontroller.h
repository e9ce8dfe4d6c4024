#pragma once
// Sets a row of scene-given objects onto the camera when it starts: copies of `inits` standing 3
// units apart, the first at the controller's own x and the others further left, each riding
// with the camera. It removes them again when it goes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class FHcontroller : public engine::Behaviour {
 public:
  /// Templates to set onto the camera (scene data).
  std::vector<engine::TemplatePtr> inits;
  /// The copies made, by slot; the scene gives at least as many slots as `inits`.
  std::vector<engine::Ref<engine::GameObject>> initobjs;
  /// Offset of the next copy to the left of the controller.
  float dist = 0.0f;
  /// Number of `inits`.
  float arsize = 0.0f;
  /// Skip the first entry (scene data).
  bool fresh = false;

 protected:
  void start() override;
  void onDestroy() override;
};
