#pragma once
// What the swamp and wood base builders share: they ride with the view, keep a distance
// counter (0.1 per second of game time) and, when it has passed the threshold, the cliff probe
// reports no cliff and their line is clear, lay one raised base at their height and draw a
// fresh open stretch. Each group is a single base.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/world/CoverMemo.h"

class cliffcheck;

class LoneBaseBuilder : public engine::Behaviour {
 public:
  /// The cliff probe asked before every base; taken when the builder starts.
  engine::Ref<cliffcheck> cliffscript;
  std::array<engine::TemplatePtr, 6> obj{};
  /// The end of the probe line; set by the scene.
  engine::Ref<engine::GameObject> endI;
  /// The distance counter and the threshold it must pass.
  float distance = 0.0f;
  float tempdistance = 0.0f;
  /// Not read.
  float adddist = 0.0f;

  static constexpr float counterStep = 0.002f;

  /// One check: lays a base if due and the line is clear.
  void check();

 protected:
  void start() override;
  void fixedUpdate() override;

  /// The probe this member asks.
  virtual cliffcheck* findProbe() const = 0;
  /// Seconds between checks.
  virtual float cadence() const = 0;
  /// The height the bases are laid at.
  virtual float height() const = 0;

 private:
  engine::Routine setUpdate();
  bool due() const;
  worldstream::CoverMemo cover_;
};
