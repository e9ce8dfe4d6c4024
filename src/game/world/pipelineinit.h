#pragma once
// The pipeline builder. It rides with the view, keeps its own distance counter (0.1 per second
// of game time) and lays pipelines on the second-level layer: a begin piece, one or more
// continue pieces and an end piece, with an open stretch of random length between pipelines.
// No level change is celebrated in the middle of a pipeline, and nothing more is laid once the
// level has been passed.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class mainfile;

class pipelineinit : public engine::Behaviour {
 public:
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  std::array<engine::TemplatePtr, 4> begobj{};
  std::array<engine::TemplatePtr, 4> contobj{};
  std::array<engine::TemplatePtr, 3> endobj{};
  /// The level controller on the first child of "Main Camera", taken at start.
  engine::Ref<mainfile> mainscript;
  /// A second set the builder does not read.
  std::array<engine::TemplatePtr, 3> begobj2{};
  std::array<engine::TemplatePtr, 6> contobj2{};
  std::array<engine::TemplatePtr, 3> endobj2{};
  /// 0 between pipelines, 1 inside one, 5 when its end piece is next.
  int stat = 0;
  /// The distance counter and the threshold it must pass before a pipeline starts.
  float dist = 0.0f;
  float tempdist = 0.0f;

  static constexpr float counterStep = 0.002f;

  /// One check: lays the next piece if due and the line is clear.
  void check();

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  engine::Routine setUpdate();
  bool due() const;
  void holdLevel(bool hold);
  worldstream::CoverMemo cover_;
};
