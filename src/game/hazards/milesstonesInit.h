#pragma once
// The milestone spawner: rides with the view and plants a signboard showing the mile number in
// the first half mile after every multiple of three miles. A distance that jumps over such a
// half-mile window between two frames plants no sign for it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

class mainfile;

class milesstonesInit : public engine::Behaviour {
 public:
  /// The mile number of the last sign planted; 0 at first.
  int val = 0;
  /// The distance read this frame, in miles.
  float temp = 0.0f;
  /// The level controller, the first child of "Main Camera" (taken at start).
  engine::Ref<mainfile> mainscript;
  /// The signboard template (scene data); it carries a signboardScript.
  engine::TemplatePtr milestone;

  /// Signs stand every this many miles.
  static constexpr int milesApart = 3;
  /// A sign is planted while the distance lies less than this past a multiple.
  static constexpr float window = 0.5f;

 protected:
  void start() override;
  void update() override;
};
