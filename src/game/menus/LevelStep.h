#pragma once
// Steps the running level of a level scene down (levelless) or up (levelmore) by one on a press
// of its own screen object. Both find the level controller on "mainscript" when they start and
// keep the level within 0..8, the levels the run knows.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

class mainfile;

class LevelStep : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  static constexpr int lowestLevel = 0;
  static constexpr int highestLevel = 8;

  void onPointerDown(const engine::PointerEventData& event) override;

 protected:
  explicit LevelStep(int step) : step_(step) {}
  void start() override;

 private:
  engine::Ref<mainfile> mainscript;
  int step_;
};
