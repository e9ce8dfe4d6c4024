#pragma once
// The fog levels' raised-walkway builder. It rides with the view, keeps its own distance
// counter (0.1 per second of game time) and lays groups of begin, continue and end pieces on
// the second-level layer when the counter has passed its threshold and its line is clear. It
// also tells the fog obstacle spawner when ground obstacles may come.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"
#include "game/world/FogObsGate.h"

class Fog2ndInit : public engine::Behaviour {
 public:
  /// 0 before a group, 1 after its begin piece, 2 after the second continue piece is due,
  /// 3 before the end piece.
  int stat = 0;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  std::array<engine::TemplatePtr, 2> begobj{};
  std::array<engine::TemplatePtr, 2> contobj{};
  std::array<engine::TemplatePtr, 2> contobj2{};
  std::array<engine::TemplatePtr, 2> endobj{};
  /// The distance counter and the threshold it must pass before a group starts.
  float distance = 0.0f;
  float tempdistance = 0.0f;
  /// Not read.
  float adddist = 0.0f;

  /// The fog obstacle spawner's flag, read through its one home.
  static inline bool& groundObstaclesAllowed = FogObsGate::firstobs;

  static constexpr float counterStep = 0.002f;
  static constexpr float cadence = 0.3f;

  /// One check: lays the next piece if due and the line is clear.
  void check();

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  engine::Routine setUpdate();
  void restartGap();
  worldstream::CoverMemo cover_;
};
