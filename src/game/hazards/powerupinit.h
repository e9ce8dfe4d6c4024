#pragma once
// The spawner of what the runner collects in the air. It rides with the view like the obstacle
// spawners and runs three timers on game time: a fast one that scatters energy dots, a slow one
// that places a random boost pick-up, and one that releases an air hazard with its sound. Every
// item appears at the spawner's x, at a height drawn from the pick-up band -1.96..1.7. Its scene
// object is "powerUpsInits"; removing that object ends all three streams.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

class powerupinit : public engine::Behaviour {
 public:
  /// Working bounds of calc(): the bottom, the underside and the top of what lies below.
  float low = -1.96f;
  float high1 = 1.7f;
  float high2 = 0.0f;
  /// The height band, set when the spawner starts.
  float maxlow = -1.96f;
  float maxhigh = 1.7f;
  /// The energy dot template (scene data): a rigid body, and the pick-up behaviour on its first
  /// child.
  engine::TemplatePtr energyDot;
  /// The 11 boost pick-up slots (scene data); a kind's share is the number of slots it fills.
  std::array<engine::TemplatePtr, 11> usualpwrObj{};
  /// The 5 air hazards (scene data), each with an audio source.
  std::array<engine::TemplatePtr, 5> airHurt{};
  /// The energy dot, boost and air hazard timers: 0.5 per second of game time.
  float enegryno = 0.0f;
  float usualpwr = 0.0f;
  float obstacleno = 0.0f;

  /// A height in the band that keeps clear of obstacles and raised bases below the spawner:
  /// above the highest obstacle, or under or above a base. With nothing below, the first draw.
  float calc();

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  void placeEnergyDot();
  void placeBoost();
  void releaseAirHazard();
  float drawHeight() const;
};
