#pragma once
// The mountain levels' raised-base builder. It rides with the view, keeps its own distance
// counter (0.1 per second of game time) and lays groups of raised bases on the second-level
// layer: one base, and with some luck a `space` piece and another base, again and again,
// before an open stretch of random length.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class mtSecondBaseInit : public engine::Behaviour {
 public:
  std::array<engine::TemplatePtr, 15> obj{};
  /// The piece laid between two bases of a group.
  engine::TemplatePtr space;
  /// 0 before a group, 1 when the `space` piece is next, 2 when the next base is.
  int stat = 0;
  /// The threshold the counter must pass before a group starts, and the counter.
  float tempdist = 0.0f;
  float dist = 0.0f;
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;

  static constexpr float counterStep = 0.002f;
  static constexpr float cadence = 0.2f;
  static constexpr float firstHeight = 0.5f;
  static constexpr float spaceHeight = 1.0f;
  static constexpr float laterHeight = 0.51f;

  /// One check: lays the next piece if due and the line is clear.
  void check();

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  engine::Routine setUpdate();
  void endGroupOr(int chance, int next);
  worldstream::CoverMemo cover_;
};
